#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"

namespace {

TEST(MainThreadQueue, RunsWorkerPostsOnDrainInOrderAndDefersPostsMadeWhileDraining) {
  engine::MainThreadQueue queue;
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(ran.empty());

  queue.Post([&] { queue.Post([&] { ran.push_back(99); }); });
  EXPECT_EQ(queue.Drain(), 4u);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(queue.PendingCount(), 1u);

  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran.back(), 99);
}

// A throwing action is reported and the ones after it still run, on the queue and in a frame.
TEST(MainThreadQueue, AThrowingActionIsReportedAndTheRestStillRun) {
  engine::MainThreadQueue queue;
  std::vector<std::string> seen;
  queue.Post([&] { seen.push_back("first"); });
  queue.Post([] { throw std::runtime_error("completion failed"); });
  queue.Post([&] { seen.push_back("last"); });
  EXPECT_EQ(queue.Drain([&](std::string_view message) { seen.emplace_back(message); }), 3u);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "completion failed", "last"}));
}

TEST(MainThreadQueue, AThrowingPostIsLoggedAndTheFrameGoesOn) {
  engine::Runtime runtime;
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  bool ran = false;
  runtime.MainThread().Post([] { throw std::runtime_error("completion failed"); });
  runtime.MainThread().Post([&] { ran = true; });
  runtime.Step();
  EXPECT_TRUE(ran);
  EXPECT_EQ(runtime.GetTime().FrameCount(), 1);
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Exception);
  EXPECT_EQ(log.Entries()[0].message, "completion failed");
  runtime.GetLog().RemoveSink(log);
}

}  // namespace

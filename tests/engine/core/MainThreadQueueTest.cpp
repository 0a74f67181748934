#include "engine/core/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"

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

// Resumed marks "<label>@<frame>" one frame after it starts.
class Waiter : public engine::Behaviour {
 public:
  std::vector<std::string> marks;
  bool startInUpdate = false;

  engine::Routine WaitOneFrame(std::string label) {
    co_await engine::WaitForNextFrame();
    marks.push_back(label + "@" + std::to_string(engine::Runtime::Current().GetTime().FrameCount()));
  }
  void Update() override {
    if (std::exchange(startInUpdate, false)) StartRoutine(WaitOneFrame("update"));
  }
};

// The clocks advance before the queue drains: a posted action reads the frame it runs in, and a
// routine it starts resumes in the same frame as one started from Update of that frame.
TEST(MainThreadQueue, APostRunsAfterTheClocksAdvance) {
  engine::Runtime runtime;
  Waiter& waiter = engine::GameObject::Create("waiter").AddComponent<Waiter>();
  runtime.Step(0.5f);
  int64_t seenFrame = -1;
  float seenTime = -1;
  runtime.MainThread().Post([&] {
    seenFrame = runtime.GetTime().FrameCount();
    seenTime = runtime.GetTime().UnscaledTime();
    waiter.StartRoutine(waiter.WaitOneFrame("post"));
  });
  waiter.startInUpdate = true;
  runtime.Step(0.5f);
  EXPECT_EQ(seenFrame, 2);
  EXPECT_EQ(seenTime, 1.0f);
  EXPECT_TRUE(waiter.marks.empty());
  runtime.Step(0.5f);
  EXPECT_EQ(waiter.marks, (std::vector<std::string>{"post@3", "update@3"}));
}

}  // namespace

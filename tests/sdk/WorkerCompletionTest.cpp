// A completion that a service finishes on a worker thread reaches the game on the main thread, at
// the next frame, and never while the worker runs.

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "sdk/appanalytics/ScriptedAppAnalytics.h"

namespace sdk {
namespace {

TEST(WorkerCompletionTest, ADependencyCheckCompletedOnAWorkerRunsOnTheMainThreadAtTheNextFrame) {
  engine::MainThreadQueue queue;
  ScriptedAppAnalytics analytics(queue);
  std::optional<DependencyStatus> status;
  std::thread::id ranOn;
  analytics.CheckDependencies([&](DependencyStatus s) {
    status = s;
    ranOn = std::this_thread::get_id();
  });

  bool completed = false;
  std::thread worker([&] { completed = analytics.CompleteDependencyCheck(DependencyStatus::Available); });
  worker.join();

  EXPECT_TRUE(completed);
  EXPECT_FALSE(status.has_value()) << "the completion ran on the worker";
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace sdk

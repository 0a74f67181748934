/*
 * Steps a host component frame by frame to test delayed calls, and moves a tick counter by hand to
 * test the benchmark texts, so no check depends on real time. Each callback adds a label to a
 * shared list, whose order shows which wait ended first. The benchmark results are read back from
 * the runtime's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/time/Stopwatch.h"
#include "framework/Util/BehaviourExtensions.h"
#include "framework/Util/BenchmarkUtil.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::BehaviourExtensions;
using Velmorant::Util::BenchmarkUtil;

class Host : public engine::Behaviour {};

class BehaviourAndBenchmarkUtilTest : public engine::testing::RuntimeTest {
 protected:
  Host& host = engine::GameObject::Create("host").AddComponent<Host>();
  std::vector<std::string> calls;
};

// Each pass waits for one frame, so Frames(3) ends on the third frame after its start and
// Frames(0) would end without waiting.
engine::Routine Frames(int n) {
  for (int i = 0; i < n; ++i) co_await engine::WaitForNextFrame();
}

TEST_F(BehaviourAndBenchmarkUtilTest, InvokesAfterAFrameARoutineOrAWait) {
  BehaviourExtensions::Invoke(host, [&] { calls.push_back("frame"); });
  auto three = host.StartRoutine(Frames(3));
  BehaviourExtensions::Invoke(host, three, [&] { calls.push_back("routine"); });
  BehaviourExtensions::Invoke(host, engine::WaitForSeconds(0.1f), [&] { calls.push_back("wait"); });
  EXPECT_TRUE(calls.empty());
  // The first step ends the plain one-frame wait. The second brings the clock to 2 * 0.05 = 0.1 s
  // and ends the timed wait, while Frames(3) still needs another frame.
  runtime.Step(0.05f);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame"}));
  runtime.Step(0.05f);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "wait"}));  // 0.1 s
  StepFrames(2);                                                  // the routine's third frame
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "wait", "routine"}));
}

TEST_F(BehaviourAndBenchmarkUtilTest, SwapsReleasesAndReschedules) {
  engine::RoutineHandle handle = host.StartRoutine(Frames(100));
  // The handle is updated in place: it now stands for Frames(1), so it still reports a running
  // routine.
  BehaviourExtensions::SwapCoroutine(host, handle, Frames(1));
  EXPECT_TRUE(handle.IsRunning());
  BehaviourExtensions::ReleaseCoroutine(host, handle);
  EXPECT_FALSE(handle.IsRunning());
  // With no new routine, a swap on a released handle starts nothing.
  BehaviourExtensions::SwapCoroutine(host, handle, std::nullopt);
  EXPECT_FALSE(handle.IsRunning());

  BehaviourExtensions::CancelAndInvoke(
      host, "Ping", [&] { calls.push_back("first"); }, 0.5f);
  // The shared name "Ping" makes this call drop the pending "first".
  BehaviourExtensions::CancelAndInvoke(
      host, "Ping", [&] { calls.push_back("second"); }, 0.5f);
  host.Invoke("Other", 0.1f, [&] { calls.push_back("other"); });
  // Drops every pending call of the host whatever its name, so "other" goes too although it was
  // scheduled directly and is due sooner.
  BehaviourExtensions::CancelAllAndInvoke(
      host, "Ping", [&] { calls.push_back("third"); }, 0.2f);
  // 40 steps of 0.05 s make 2 s, well past the longest delay of 0.5 s, so a call that survived its
  // cancellation would show up in the list.
  for (int i = 0; i < 40; ++i) runtime.Step(0.05f);
  EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST_F(BehaviourAndBenchmarkUtilTest, RecordsTicksOfTheInjectedSource) {
  int64_t now = 0;
  engine::Stopwatch::SetTickSource([&] { return now; });
  int runs = 0;
  // Time moves only inside the job: 3 * 2,500,000 = 7,500,000 ticks. At 1,000,000 ticks per
  // millisecond that is 7.5 ms, which the text gives as 7.
  BenchmarkUtil::Check("job", 3, [&] {
    ++runs;
    now += 2'500'000;
  });
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(log.Messages().back(),
            "[BenchmarkUtil] job : 7 ms, 7500000 ticks, 3 times, isHighResolution True");
  now = 1'000'000;
  // With a start of 0, both the elapsed ticks and the returned stamp equal the current count.
  int64_t stamp = BenchmarkUtil::CheckStamp("part", 0);
  EXPECT_EQ(stamp, 1'000'000);
  EXPECT_EQ(log.Messages().back(), "[BenchmarkUtil] part : 1 ms, 1000000 ticks, isHighResolution True");
  // An empty std::function would throw when called; it must be reported as an assertion instead.
  BenchmarkUtil::Check("none", 1, std::function<void()>());
  EXPECT_EQ(log.Messages(engine::LogLevel::Assertion),
            (std::vector<std::string>{"[BenchmarkUtil] none : job is null"}));
}

}  // namespace

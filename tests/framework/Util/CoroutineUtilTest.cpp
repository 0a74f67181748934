/*
 * Runs wait routines on a host component and counts how many have ended, stepping the clock by
 * hand. The count after each step shows when a wait lets go and whether its predicate was asked.
 * It also shows which clock a wait follows and how many waiters one signal wakes.
 */
#include "framework/Util/CoroutineUtil.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/Util/CoroutineWaiter.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::CoroutineUtil;
using Velmorant::Util::CoroutineWaiter;

class Host : public engine::Behaviour {};

class CoroutineUtilTest : public engine::testing::RuntimeTest {
 protected:
  Host& host = engine::GameObject::Create("host").AddComponent<Host>();
  int ended = 0;

  // Awaits `wait` nested and counts its end.
  engine::Routine Run(engine::Routine wait) {
    co_await std::move(wait);
    ++ended;
  }
  // A started routine runs at once up to its first real wait, so a wait that is already over
  // raises the count before any step.
  void Start(engine::Routine wait) { host.StartRoutine(Run(std::move(wait))); }
  void StepSeconds(double seconds) {
    // Rounds to whole steps of 0.1 s, so 1.2 gives 12. Without the added 0.5 a product just below
    // a whole number would lose a step.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) runtime.Step(0.1f);
  }
};

TEST_F(CoroutineUtilTest, TimeWaitsFollowTheirClock) {
  Start(CoroutineUtil::WaitForSeconds(0));
  EXPECT_EQ(ended, 1);  // no frame taken

  runtime.GetTime().SetTimeScale(0);
  Start(CoroutineUtil::WaitForSeconds(1));
  Start(CoroutineUtil::WaitForSecondsUnscaled(1));
  StepSeconds(1.2);
  EXPECT_EQ(ended, 2);  // the scaled wait stands still
}

TEST_F(CoroutineUtilTest, CombinedWaitsCallThePredicateOnlyWhenItMatters) {
  int orCalls = 0, andCalls = 0;
  // A predicate that holds on its first call ends the wait at once, five seconds early, and is not
  // called again.
  Start(CoroutineUtil::WaitForSecondsOrUntil(5, [&] { return ++orCalls > 0; }));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(orCalls, 1);

  bool ready = false;
  Start(CoroutineUtil::WaitForSecondsAndUntil(1, [&] {
    ++andCalls;
    return ready;
  }));
  StepSeconds(0.9);
  // Until the second has passed the predicate can't change the outcome, so it must not be called.
  // After 1.2 s it is polled but still says no.
  EXPECT_EQ(andCalls, 0);
  StepSeconds(0.3);
  EXPECT_GT(andCalls, 0);
  EXPECT_EQ(ended, 1);
  ready = true;
  runtime.Step(0.1f);
  EXPECT_EQ(ended, 2);

  // With no predicate there is nothing to wait for, and both routines end without taking a frame.
  Start(CoroutineUtil::WaitUntil(nullptr));
  Start(CoroutineUtil::WaitWhile(nullptr));
  EXPECT_EQ(ended, 4);
  Start(CoroutineUtil::WaitForSecondsOrWhile(0.5, nullptr));  // a plain time wait
  EXPECT_EQ(ended, 4);
  StepSeconds(0.6);
  EXPECT_EQ(ended, 5);
}

TEST_F(CoroutineUtilTest, OneSignalReleasesOneOfTwoWaits) {
  CoroutineWaiter waiter;
  Start(waiter.Wait());
  Start(waiter.Wait());
  runtime.Step(0.1f);
  EXPECT_EQ(ended, 0);
  waiter.Signal();
  runtime.Step(0.1f);
  // The extra step would expose a second waiter released late by the same signal.
  runtime.Step(0.1f);
  EXPECT_EQ(ended, 1);
  waiter.Signal();
  runtime.Step(0.1f);
  EXPECT_EQ(ended, 2);
}

}  // namespace

/*
 * Exercises the queues of callbacks that run on the update, late update and fixed update events.
 * An entry has a priority, may run once or skip its first runs, and is recognised by its callback,
 * so registering the same callback again gives back the existing id. Callbacks may add or remove
 * entries while their queue is running, and the tests pin down what that means for the current
 * pass and the next.
 */
#include "CoreLib/Runtime/System/KUpdate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KAsync.h"
#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;

class KUpdateTest : public testing::FramePumpTest {
 protected:
  engine::Action<> Record(std::string name) {
    return [this, name] { calls.push_back(name); };
  }

  std::vector<std::string> calls;
};

// Offers a member function as a callback. Two actions built from the same object and method count
// as the same callback, which the test below relies on.
struct Ticker {
  std::vector<std::string>* calls;
  void Tick() { calls->push_back("tick"); }
};

TEST_F(KUpdateTest, LowerPriorityRunsFirstAndTiesKeepRegistrationOrder) {
  KUpdate::OnUpdate(Record("a5"), 5);
  KUpdate::OnUpdate(Record("b0"), 0);
  KUpdate::OnUpdate(Record("c5"), 5);
  Ticker ticker{&calls};
  const int32_t id = KUpdate::OnUpdate(engine::Action<>(&ticker, &Ticker::Tick), -1, true);
  EXPECT_EQ(KUpdate::OnUpdate(engine::Action<>(&ticker, &Ticker::Tick), 9), id);  // settings stay: -1, once
  Pass(2);
  EXPECT_THAT(calls, ElementsAre("tick", "b0", "a5", "c5", "b0", "a5", "c5"));
}

TEST_F(KUpdateTest, DelaysSkipRunsAndOnceEntriesRunOnce) {
  // A delay of 2 skips the first two passes, so of the four passes the third and fourth call it.
  KUpdate::OnUpdate(Record("delayed"), 0, false, 2);
  const engine::Action<> once = Record("once");
  const int32_t first = KUpdate::OnUpdate(once, 0, true);
  Pass(4);
  EXPECT_THAT(calls, ElementsAre("once", "delayed", "delayed"));
  EXPECT_GT(KUpdate::OnUpdate(once, 0, true), first);  // registered anew after it went
}

TEST_F(KUpdateTest, CallbacksEditTheRunningQueue) {
  const engine::Action<> later = Record("removed before its turn");
  // Declared before it is assigned, so that the lambda can refer to itself by reference.
  engine::Action<> selfRemoving;
  selfRemoving = [&] {
    calls.push_back("self-removing");
    KUpdate::RemoveUpdate(selfRemoving);
  };
  engine::Action<> reRegistering;
  int32_t reRegisteredId = 0;
  reRegistering = [&] {
    calls.push_back("re-registering");
    reRegisteredId = KUpdate::OnUpdate(reRegistering, 0, true);
  };
  // Runs in both passes and calls Record afresh, so a second, separate entry is added in the
  // second pass.
  KUpdate::OnUpdate([&] {
    KUpdate::RemoveUpdate(later);
    KUpdate::OnUpdate(Record("added in the run"), -10);  // reached in this run, first from the next
  });
  KUpdate::OnUpdate(later);
  KUpdate::OnUpdate(selfRemoving, 0, true);
  const int32_t reRegisteringId = KUpdate::OnUpdate(reRegistering, 0, true);
  KUpdate::OnUpdate([] { throw std::runtime_error("broken"); });
  KUpdate::OnUpdate(Record("last"));
  Pass(1);
  EXPECT_THAT(calls, ElementsAre("self-removing", "re-registering", "last", "added in the run"));
  // Registering from inside its own run finds the entry still there and returns its id. It does
  // not extend the entry's life: a once entry is gone in the second pass.
  EXPECT_EQ(reRegisteredId, reRegisteringId);
  calls.clear();
  Pass(1);
  // The entry from the first pass now leads because of its priority of -10. The one added during
  // this pass is reached at the end, after "last".
  EXPECT_THAT(calls, ElementsAre("added in the run", "last", "added in the run"));
  EXPECT_THAT(Warnings(), ElementsAre("broken"));
}

TEST_F(KUpdateTest, EmptyCallbacksAreRefused) {
  // -1 marks a refused registration. Removing an empty callback draws the same warning.
  EXPECT_EQ(KUpdate::OnUpdate(nullptr), -1);
  KUpdate::RemoveLateUpdate(nullptr);
  EXPECT_THAT(Warnings(), ElementsAre("callback should not be null!", "callback should not be null!"));
}

TEST_F(KUpdateTest, EachQueueRunsOnItsEventAndTheSchedulersRunInOrderOfFirstUse) {
  // Makes the fixed step as long as the frame, so that one step holds one fixed pass. The
  // callbacks are registered in a different order from the one in which their events run.
  runtime.GetTime().SetFixedDeltaTime(1.0f / 60);
  KUpdate::OnLateUpdate(Record("late"));
  KUpdate::OnFixedUpdate(Record("fixed"));
  KUpdate::OnUpdate(Record("update queue"));
  KAsync::DelayCall(Record("delayed call"));  // first used after the update queues
  runtime.Step(1.0f / 60);
  EXPECT_THAT(calls, ElementsAre("fixed", "update queue", "delayed call", "late"));
}

TEST_F(KUpdateTest, AQueueRemovesAnEntryByItsId) {
  int32_t counter = 1;
  // Used directly, without the frame pump: Dispatch is one pass over the queue.
  UpdateQueue queue(counter);
  const int32_t kept = queue.Add(Record("kept"), 0, false, 0);
  const int32_t removed = queue.Add(Record("removed"), 0, false, 0);
  EXPECT_TRUE(queue.Remove(removed));
  // An id that has already been removed, or was not handed out, gives false and leaves the other
  // entry alone.
  EXPECT_FALSE(queue.Remove(removed));
  EXPECT_FALSE(queue.Remove(999));
  queue.Dispatch();
  EXPECT_THAT(calls, ElementsAre("kept"));
  EXPECT_NE(kept, removed);
}

}  // namespace
}  // namespace vn::corelib

/*
 * Pins down on which pass a queued callback runs and what its id does to entries already waiting.
 * Delayed calls, polls and intervals are queued through KAsync, Pass() steps the frames, and
 * recorded names such as "zero@1" show when each one ran. The expected numbers count from the
 * start of the fixture's runtime, where the first Pass() is pass 1, so an additional step before
 * queuing shifts them.
 */
#include "CoreLib/Runtime/System/KAsync.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;

class KAsyncTest : public testing::FramePumpTest {
 protected:
  // A callback that records the pass it ran on under `name`.
  engine::Action<> Record(std::string name) {
    // The name is captured by value because the action outlives this call, and the frame is read
    // when the callback runs, not when it is queued.
    return [this, name] { runs.push_back(name + "@" + std::to_string(KAsync::Frame())); };
  }

  std::vector<std::string> runs;
};

struct Target {
  int calls = 0;
  void Hit() { ++calls; }
};

TEST_F(KAsyncTest, ADelayOfDRunsOnPassDPlusOne) {
  KAsync::DelayCall(Record("zero"), 0);
  KAsync::DelayCall(Record("three"), 3);
  // A negative delay counts as 0, so this runs on pass 1 after "zero", in queue order. The delay
  // of 3 gives pass 4.
  KAsync::DelayCall(Record("negative"), -5);
  Pass(5);
  EXPECT_THAT(runs, ElementsAre("zero@1", "negative@1", "three@4"));
}

TEST_F(KAsyncTest, ASecondCallUnderOneIdOverwritesTheFirst) {
  KAsync::DelayCall(Record("first"), 1, "CHECK_TUT");
  // The entry is replaced and not added to: the length stays 1, and the new delay of 3 leads to
  // pass 4.
  KAsync::DelayCall(Record("second"), 3, "CHECK_TUT");
  EXPECT_EQ(KAsync::QueueLength(), 1u);
  EXPECT_THAT(Warnings(), ElementsAre("Overwrite: CHECK_TUT"));

  // The same method of the same object, no id given: the callback is the id.
  Target target;
  // Queued before pass 1 with delay 1, this would run on pass 2. Queuing an equal action after
  // pass 1 moves it to pass 3, hence no call yet after two passes and exactly one after five. The
  // two actions are built separately, so they must compare equal by object and method.
  KAsync::DelayCall(engine::Action<>(&target, &Target::Hit), 1);
  Pass(1);
  KAsync::DelayCall(engine::Action<>(&target, &Target::Hit), 1);  // resets the delay
  Pass(1);
  EXPECT_EQ(target.calls, 0);
  Pass(3);
  EXPECT_EQ(target.calls, 1);
  EXPECT_THAT(runs, ElementsAre("second@4"));
}

TEST_F(KAsyncTest, ACallbackQueuingUnderItsOwnIdRevivesItsEntry) {
  int runsLeft = 3;
  engine::Action<> again;
  again = [&] {
    runs.push_back(std::to_string(KAsync::Frame()));
    // Run on pass 1 with a delay of 1, the callback comes back on pass 1 + 1 + 1 = 3, then on 5,
    // where runsLeft reaches 0.
    if (--runsLeft > 0) KAsync::DelayCall(again, 1, "LOOP");
  };
  KAsync::DelayCall(again, 0, "LOOP");
  Pass(8);
  EXPECT_THAT(runs, ElementsAre("1", "3", "5"));
  EXPECT_EQ(KAsync::QueueLength(), 1u);  // one entry all along
}

struct SecondsCase {
  float seconds;
  float frameTime;
  int expectedPass;  // the pass after the call on which the call runs
};

TEST_F(KAsyncTest, SecondsBecomePassesOnceRoundedHalfToEven) {
  // The delay is seconds divided by the frame time, rounded half to even, and the call runs one
  // pass after that: 0.625 / 0.25 = 2.5 becomes 2, so pass 3. A frame time of 0 means the next
  // pass even for an infinite delay, which at 0.25 would never come due.
  const SecondsCase cases[] = {
      {0.1f, 1.0f / 60, 7},  // 6 passes
      {0.625f, 0.25f, 3},    // 2.5 rounds to 2
      {0.875f, 0.25f, 5},    // 3.5 rounds to 4
      {0.5f, 0.0f, 1},       // a frame time of 0: the next pass
      {0.0f, 0.0f, 1},       // 0 / 0
      {-1e30f, 0.25f, 1},    // saturates low
      {-std::numeric_limits<float>::infinity(), 0.25f, 1},
      {std::numeric_limits<float>::quiet_NaN(), 0.25f, 1},
      {std::numeric_limits<float>::infinity(), 0.0f, 1},
  };
  for (const SecondsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.frameTime << " s");
    // This step sets the frame time that the conversion below uses.
    runtime.Step(c.frameTime);
    const int calledAt = KAsync::Frame();
    int ranAt = -1;
    KAsync::DelayCallInSeconds([&] { ranAt = KAsync::Frame(); }, c.seconds);
    runtime.Step(0.5f);  // later frame times do not change the count
    // The step of 0.5 above already counts as one pass. The limit of 10 ends the loop if the call
    // never runs; ranAt then stays -1 and the comparison fails.
    for (int i = 0; i < 10 && ranAt < 0; ++i) runtime.Step(c.frameTime);
    EXPECT_EQ(ranAt - calledAt, c.expectedPass);
  }
}

TEST_F(KAsyncTest, AHugeOrInfiniteDelayInSecondsSaturatesAndNeverRuns) {
  // The frame time must not be 0 here, or the infinite delay would mean the next pass.
  runtime.Step(0.25f);
  bool ran = false;
  KAsync::DelayCallInSeconds([&] { ran = true; }, 1e30f);
  KAsync::DelayCallInSeconds([&] { ran = true; }, std::numeric_limits<float>::infinity(), AsyncId("endless"));
  Pass(5);
  EXPECT_FALSE(ran);
  EXPECT_EQ(KAsync::QueueLength(), 2u);
}

TEST_F(KAsyncTest, APollChecksEveryIntervalPlusOnePasses) {
  std::vector<int> checks;
  KAsync::WaitUntil(
      [&] {
        // With an interval of 2 the checks fall on pass 1 and on 1 + 2 + 1 = 4. The second one
        // succeeds, and "done" runs in that same pass.
        checks.push_back(KAsync::Frame());
        return checks.size() == 2;
      },
      Record("done"), 2, "POLL");
  // Unlike a delayed call, a poll keeps its id: the newcomer is dropped with a warning, although
  // its condition already holds.
  KAsync::WaitUntil([] { return true; }, Record("refused"), 0, "POLL");
  Pass(8);
  EXPECT_THAT(checks, ElementsAre(1, 4));
  EXPECT_THAT(runs, ElementsAre("done@4"));
  EXPECT_THAT(Warnings(), ElementsAre("WaitUntil can not be overwritten!"));
}

TEST_F(KAsyncTest, APollWhoseCheckThrowsIsLoggedAndEnds) {
  int checks = 0;
  KAsync::WaitUntil(
      [&]() -> bool {
        ++checks;
        throw std::runtime_error("no player");
      },
      Record("done"), 0);
  // An interval of 0 would check on each of the three passes, so a count of 1 shows that the
  // exception ended the poll, without running "done".
  Pass(3);
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(runs.empty());
  EXPECT_THAT(Warnings(), ElementsAre("Exception: no player"));
}

TEST_F(KAsyncTest, KillCancelsAndAnIdQueuedAgainLeadsToTheNewCall) {
  KAsync::Kill("NOTHING");  // ignored
  KAsync::DelayCall(Record("killed"), 1, "TUT");
  KAsync::Kill("TUT");
  // The killed entry must not block its id or count as overwritten: no warning is logged, and the
  // new delay of 2 gives pass 3.
  KAsync::DelayCall(Record("new"), 2, "TUT");  // same frame as the kill
  KAsync::DelayCall(Record("cancelled"), 2, "HAND");
  Pass(1);
  KAsync::Kill("HAND");  // before it is due
  Pass(4);
  EXPECT_THAT(runs, ElementsAre("new@3"));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(KAsyncTest, AnEntryCollectedByTheRunningPassRunsThoughKilledOrOverwritten) {
  // The four entries are due on pass 1 and are collected together. Killing "B" comes too late to
  // stop it, while overwriting "C" swaps its callback before its turn. With the delay of 5 the
  // replacement would run on pass 7, which Pass(8) would reveal.
  KAsync::DelayCall([] { KAsync::Kill("B"); }, 0, "A");
  KAsync::DelayCall(Record("B"), 0, "B");
  KAsync::DelayCall([this] { KAsync::DelayCall(Record("C replaced"), 5, "C"); }, 0, "C-overwriter");
  KAsync::DelayCall(Record("C"), 0, "C");
  Pass(8);
  EXPECT_THAT(runs, ElementsAre("B@1", "C replaced@1"));  // the new delay is not used
}

TEST_F(KAsyncTest, AThrowingCallbackIsLoggedAndThePassGoesOn) {
  KAsync::DelayCall([] { throw std::runtime_error("boom"); });
  KAsync::DelayCall(Record("after"));
  Pass(1);
  EXPECT_THAT(runs, ElementsAre("after@1"));
  EXPECT_THAT(Warnings(), ElementsAre("Exception: boom"));
}

TEST_F(KAsyncTest, AnIntervalRepeatsUntilItKillsItself) {
  int count = 0;
  KAsync::SetInterval(
      [&] {
        runs.push_back(std::to_string(KAsync::Frame()));
        if (++count == 3) KAsync::Kill("TICK");
      },
      1, 2, "TICK");
  // The first run is on pass 1 + 1 = 2, and an interval of 2 repeats every third pass: 5, then 8.
  // Twelve passes leave room for a run on 11, which the kill prevents.
  Pass(12);
  EXPECT_THAT(runs, ElementsAre("2", "5", "8"));
}

TEST_F(KAsyncTest, AnIntervalTakesTheIdOfADelayedCall) {
  KAsync::DelayCall(Record("call"), 0, "ID");
  KAsync::SetInterval(Record("interval"), 1, 10, "ID");
  Pass(3);
  EXPECT_THAT(runs, ElementsAre("interval@2"));
}

TEST_F(KAsyncTest, WithoutOverwriteAndWithoutIdAPendingCallbackIsQueuedAgain) {
  const engine::Action<> callback = Record("call");
  KAsync::DelayCall(callback, 0, {}, false);
  KAsync::DelayCall(callback, 1, {}, false);  // the id now leads to the newer entry
  // Kill reaches just the newer entry, due on pass 2; the older one no longer has an id leading to
  // it and runs on pass 1.
  KAsync::Kill(callback);
  Pass(3);
  EXPECT_THAT(runs, ElementsAre("call@1"));
}

struct CompactionCase {
  int entries;
  int emptied;
  size_t lengthAfter;
};

TEST_F(KAsyncTest, TheQueueCompactsWhenMoreThanEightAndHalfItsSlotsAreEmpty) {
  // Both conditions must hold. 9 empty of 18 is more than eight and exactly half, so 9 remain; 9
  // of 19 is under half and 8 of 10 is not more than eight, so those queues keep their length.
  const CompactionCase cases[] = {{18, 9, 9}, {19, 9, 19}, {10, 8, 10}};
  for (const CompactionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.emptied << " of " << c.entries);
    for (int i = 0; i < c.entries; ++i)
      KAsync::DelayCall([] {}, i < c.emptied ? 0 : 1000, "E" + std::to_string(i));
    Pass(1);  // the first ones run
    Pass(1);  // and are dropped
    EXPECT_EQ(KAsync::QueueLength(), c.lengthAfter);
    // Killing every entry empties the queue for the next case. The check below is an ASSERT
    // because leftovers would distort the counts that follow.
    for (int i = 0; i < c.entries; ++i) KAsync::Kill("E" + std::to_string(i));
    Pass(1);  // the rest go
    ASSERT_EQ(KAsync::QueueLength(), 0u);
  }
}

}  // namespace
}  // namespace vn::corelib

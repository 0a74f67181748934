/*
 * Checks that a typed KEvent::Channel is another way onto the same bus as the string ids: handlers
 * added through one are reached by a dispatch through the other. The tests also cover list edits
 * and nested dispatches made from within a handler, and a channel that lives longer than the
 * runtime it first dispatched in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

class KEventChannelTest : public testing::FramePumpTest {
 protected:
  std::vector<std::string> calls;
};

TEST_F(KEventChannelTest, ServesTheSameHandlersAsTheStringIdInAdditionOrder) {
  KEvent::Channel<int32_t, bool> addMoney("ADD_MONEY");
  KEvent::AddListener("ADD_MONEY", engine::Action<int32_t, bool>([this](int32_t amount, bool animate) {
                        calls.push_back("bus " + std::to_string(amount) + (animate ? " animated" : ""));
                      }));
  addMoney.AddListener(
      [this](int32_t amount, bool) { calls.push_back("channel " + std::to_string(amount)); });
  addMoney.Dispatch(5, true);
  KEvent::Dispatch("ADD_MONEY", 7, false);
  EXPECT_THAT(calls, ElementsAre("bus 5 animated", "channel 5", "bus 7", "channel 7"));
}

TEST_F(KEventChannelTest, ValuesOfOtherTypesStillWidenToTheHandlers) {
  KEvent::AddListener(
      "SCORE", engine::Action<int64_t>([this](int64_t score) { calls.push_back(std::to_string(score)); }));
  KEvent::Channel<int32_t> score("SCORE");
  // The handler takes int64_t while the channel sends int32_t, so the value has to be converted on
  // the way and not matched by exact type.
  score.Dispatch(12);
  EXPECT_THAT(calls, ElementsAre("12"));
}

TEST_F(KEventChannelTest, AHandlerThatEditsTheListFinishesTheDispatchOnTheOldOne) {
  KEvent::Channel<int32_t> channel("E");
  const engine::Action<int32_t> later([this](int32_t) { calls.push_back("later"); });
  // Both edits happen while the dispatch is running, which goes on with the list as it was:
  // "later" still runs though removed, and "added" does not, though the list now holds it.
  channel.AddListener([&](int32_t) {
    channel.RemoveListener(later);
    channel.AddListener([this](int32_t) { calls.push_back("added"); });
  });
  channel.AddListener(later);
  channel.Dispatch(1);
  EXPECT_THAT(calls, ElementsAre("later"));
}

TEST_F(KEventChannelTest, ANestedDispatchIsDeferredToTheNextPass) {
  KEvent::Channel<int32_t> second("SECOND");
  KEvent::Channel<> first("FIRST");
  second.AddListener([this](int32_t value) { calls.push_back("second " + std::to_string(value)); });
  first.AddListener([&] {
    // A dispatch inside another is postponed even when the ids differ, so "first done" is recorded
    // before "second 3", which waits for the next pass.
    second.Dispatch(3);
    calls.push_back("first done");
  });
  first.Dispatch();
  EXPECT_THAT(calls, ElementsAre("first done"));
  EXPECT_THAT(Warnings(),
              ElementsAre(MatchesRegex("\\[KEvent\\] Nested event dispatching [0-9]{1,4} --> delaying: 0")));
  Pass(1);
  EXPECT_THAT(calls, ElementsAre("first done", "second 3"));
}

TEST(KEventChannel, FindsItsIdAgainInANewRuntime) {
  // The channel is declared outside the loop to outlive both runtimes, which is also why this test
  // does without the fixture. Handlers go with their runtime: the first dispatch of round 1
  // reaches nobody, and 11 is seen once, not twice.
  KEvent::Channel<int32_t> channel("E");
  std::vector<int32_t> seen;
  for (int32_t round = 0; round < 2; ++round) {
    engine::Runtime runtime;
    channel.Dispatch(round);  // no handler yet in this runtime
    channel.AddListener([&seen](int32_t value) { seen.push_back(value); });
    channel.Dispatch(round + 10);
  }
  EXPECT_THAT(seen, ElementsAre(10, 11));
}

}  // namespace
}  // namespace vn::corelib

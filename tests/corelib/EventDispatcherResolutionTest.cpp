/*
 * Checks that a cached lookup does not outlast what it points into: a Resolution is filled by
 * Resolve and has to be emptied by Reset, by Release and by the destruction of its dispatcher. The
 * second test does the same from the user's side, with KEvent::Channel objects that are copied,
 * reassigned and destroyed before their copies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "CoreLib/Runtime/Core/EventDispatcher.h"
#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;

TEST(EventDispatcherResolution, IsEmptiedWhenTheDispatcherForgetsItsIdsOrGoes) {
  engine::Runtime runtime;
  EventDispatcher::Resolution first, second;
  auto dispatcher = std::make_unique<EventDispatcher>();
  dispatcher->Resolve("A", first);
  dispatcher->Resolve("B", second);
  EXPECT_EQ(first.dispatcher, dispatcher.get());
  EXPECT_EQ(first.slots, &dispatcher->SlotsOf("A"));

  dispatcher->Reset();
  EXPECT_EQ(first.dispatcher, nullptr);
  EXPECT_EQ(second.slots, nullptr);

  dispatcher->Resolve("A", first);
  dispatcher->Resolve("B", second);
  dispatcher->Release(second);  // given back: the dispatcher no longer knows it
  EXPECT_EQ(second.dispatcher, nullptr);
  // first is still filled here while second was just released, so this covers a dispatcher that
  // goes with a resolution outstanding.
  dispatcher.reset();
  EXPECT_EQ(first.dispatcher, nullptr);
}

TEST(EventDispatcherResolution, ChannelCopiesAndChannelsGoneFirstLeaveNothingBehind) {
  engine::Runtime runtime;
  std::vector<int32_t> seen;
  std::optional<KEvent::Channel<int32_t>> original("E");
  original->AddListener([&seen](int32_t value) { seen.push_back(value); });
  original->Dispatch(1);
  KEvent::Channel<int32_t> copy(*original);
  KEvent::Channel<int32_t> assigned("OTHER");
  assigned.Dispatch(0);  // resolved to another id first
  assigned = *original;
  original.reset();
  // The one handler was added through original, so 2 and 3 arrive only if it belongs to the id "E"
  // and not to the channel object that added it.
  copy.Dispatch(2);
  assigned.Dispatch(3);
  EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace vn::corelib

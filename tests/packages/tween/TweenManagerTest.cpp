#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "tests/packages/tween/TweenFixture.h"

namespace tween {
namespace {

using engine::Transform;

class TweenManagerTest : public TweenFixture {};

// A handle never reaches a later tween in its old slot.
TEST_F(TweenManagerTest, AStaleHandleStaysInactiveAfterItsSlotIsReused) {
  Transform& transform = NewTransform();
  Tween old = MoveX(transform, 1.0f, 1.0f);
  old.Kill();
  Step();  // frees the slot
  Tween reused = MoveX(transform, 2.0f, 0.5f);
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  old.SetDelay(5.0f).SetLoops(-1);
  EXPECT_TRUE(reused.IsActive());
  Step(4);
  EXPECT_EQ(transform.Position().x, 2.0f);
  EXPECT_FALSE(Tween().IsActive());
}

TEST(TweenRuntimeTest, AFreshRuntimeStartsWithoutTweens) {
  std::optional<Tween> kept;
  {
    engine::Runtime first;
    kept = DelayedCall(1.0f, [] {});
    EXPECT_TRUE(kept->IsActive());
  }
  engine::Runtime second;
  Tween fresh = DelayedCall(1.0f, [] {});  // same slot and generation as the kept one
  EXPECT_FALSE(kept->IsActive());
  kept->Kill();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_EQ(TweenManager::Current().ActiveTweenCount(), 1);
}

TEST_F(TweenManagerTest, WarnsOnceWhenTheCapacityIsExceeded) {
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  EXPECT_EQ(Manager().TweenCapacity(), 200);
  EXPECT_EQ(Manager().SequenceCapacity(), 50);
  Manager().SetCapacity(2, 1);
  for (int32_t i = 0; i < 4; ++i) DelayedCall(1.0f, [] {});
  Sequence::Create();
  Sequence::Create();
  Sequence::Create();
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 2u);  // one for tweens, one for sequences
  EXPECT_EQ(Manager().ActiveTweenCount(), 4);                     // all of them play
  EXPECT_EQ(Manager().ActiveSequenceCount(), 3);
  runtime.GetLog().RemoveSink(log);
}

// The peaks are what the capacities are measured against: they keep the most alive at once.
TEST_F(TweenManagerTest, ThePeaksKeepTheMostTweensAndSequencesAliveAtOnce) {
  std::vector<Tween> tweens;
  for (int32_t i = 0; i < 3; ++i) tweens.push_back(DelayedCall(1.0f, [] {}));
  Sequence sequence = Sequence::Create();
  for (Tween& tween : tweens) tween.Kill();
  sequence.Kill();
  Step();
  DelayedCall(1.0f, [] {});
  EXPECT_EQ(Manager().ActiveTweenCount(), 1);
  EXPECT_EQ(Manager().PeakTweenCount(), 3);
  EXPECT_EQ(Manager().ActiveSequenceCount(), 0);
  EXPECT_EQ(Manager().PeakSequenceCount(), 1);
}

// Callbacks may make, kill and complete tweens in the middle of an update; a tween made there waits
// for the next update.
TEST_F(TweenManagerTest, CallbacksMayMakeAndKillTweensDuringAnUpdate) {
  Transform& transform = NewTransform();
  Tween victim = MoveX(transform, 9.0f, 1.0f);
  int32_t calls = 0;
  MoveY(transform, 1.0f, 0.25f)
      .OnUpdate([&] {
        victim.Kill();
        // Enough new tweens to grow the storage while this callback runs.
        for (int32_t i = 0; i < 64; ++i) DelayedCall(0.0f, [&] { ++calls; });
      })
      .OnComplete([&] { KillAll(true); });
  Step();
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(calls, 0);
  Step();  // 64 more, then the completion completes all 128 calls
  EXPECT_EQ(calls, 128);
  EXPECT_EQ(Manager().ActiveTweenCount(), 0);
  Step();
  EXPECT_EQ(calls, 128);
}

// As with component hooks, one throwing callback is logged and does not hold the other tweens.
TEST_F(TweenManagerTest, ATweenWhoseCallbackThrowsIsLoggedAndKilledAndTheOthersGoOn) {
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  Transform& first = NewTransform();
  Transform& second = NewTransform();
  Tween thrower = MoveX(first, 1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("broken"); });
  Tween mover = MoveX(second, 1.0f, 0.25f);
  Step(2);
  EXPECT_EQ(log.Messages(engine::LogLevel::Exception).size(), 1u);
  EXPECT_FALSE(thrower.IsActive());
  EXPECT_FALSE(mover.IsActive());
  EXPECT_EQ(second.Position().x, 1.0f);
  runtime.GetLog().RemoveSink(log);
}

// A tween kept at its end (auto-kill off) still goes with its target.
TEST_F(TweenManagerTest, ACompletedTweenKeptAtItsEndDiesWithItsTarget) {
  Transform& transform = NewTransform();
  Tween kept = Scale(transform, 2.0f, 0.125f).SetAutoKill(false);
  Step(2);
  EXPECT_TRUE(kept.IsActive());
  engine::Object::Destroy(transform.GetGameObject());
  Step(2);
  EXPECT_FALSE(kept.IsActive());
  EXPECT_EQ(Manager().ActiveTweenCount(), 0);
}

}  // namespace
}  // namespace tween

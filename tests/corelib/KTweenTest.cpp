/*
 * Exercises tweens, which move a value from one number to another over a number of frames, and a
 * few motion components. A tween belongs to its update callback: starting one again with the same
 * callback changes the running tween, and the callback's id serves to find or kill it. Changes
 * made from inside a callback meet a queue that is being walked, so several tests depend on the
 * order in which tweens were started.
 */
#include "CoreLib/Runtime/System/KTween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Motion/KMove.h"
#include "CoreLib/Runtime/Motion/KParticleSystem.h"
#include "CoreLib/Runtime/Motion/KScale.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KUpdate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;

class KTweenTest : public testing::FramePumpTest {
 protected:
  engine::Action<float> Track(std::vector<float>& into) {
    return [&into](float v) { into.push_back(v); };
  }
  void Frame(float seconds, int count = 1) {
    for (int i = 0; i < count; ++i) runtime.Step(seconds);
  }
};

TEST_F(KTweenTest, FirstFrameGivesFromThenTimeAdvancesClampedTo50ms) {
  std::vector<float> values;
  bool completed = false;
  auto tween = KTween::Update(Track(values), 0.1f, 0, 10);
  tween->onComplete = [&] { completed = true; };
  // Frames of 0.2 s count as 0.05 s. Half of the 0.1 s duration gives 5 and the next frame gives
  // 10; without the limit the value would jump from 0 straight to 10.
  Frame(0.2f, 3);  // start frame, then 0.05 s a frame
  EXPECT_THAT(values, Pointwise(FloatNear(1e-5f), std::vector<float>{0, 5, 10}));
  EXPECT_TRUE(completed);
  EXPECT_EQ(tween->status, KTween::Status::Die);

  std::vector<float> instant;
  // A duration of 0 still takes two frames, one for the start value and one for the end value. The
  // third frame adds nothing.
  KTween::Update(Track(instant), 0, 3, 4);
  Frame(0.01f, 3);
  EXPECT_THAT(instant, ElementsAre(3, 4));
}

TEST_F(KTweenTest, ADelayWaitsWhileTheTimeScaleIsZero) {
  std::vector<float> values;
  KTween::Update(Track(values), 1, 0, 1)->delay = 0;
  runtime.GetTime().SetTimeScale(0);
  Frame(0.1f, 3);
  // Three frames at time scale 0 do not even produce the start value. Once the scale is back at 1,
  // the first frame gives 0 and the second 0.04 of the one-second run.
  EXPECT_TRUE(values.empty());
  runtime.GetTime().SetTimeScale(1);
  Frame(0.04f, 2);
  EXPECT_THAT(values, Pointwise(FloatNear(1e-5f), std::vector<float>{0, 0.04f}));
}

TEST_F(KTweenTest, UpdateInPlaceKeepsTheTimeAlreadyRun) {
  std::vector<float> values;
  // Kept in a variable because the second Update must pass the same callback to reach the running
  // tween.
  const engine::Action<float> onUpdate = Track(values);
  KTween::Update(onUpdate, 1, 0, 1);
  Frame(0.05f, 3);  // start, 0.05, 0.10
  auto tween = KTween::Update(onUpdate, 0.2f, 0, 100);
  EXPECT_FLOAT_EQ(tween->tweenTime, 0.1f);
  // The time already run, 0.1 s, carries over to the new duration: 0.15 of 0.2 s is three
  // quarters, so the value is 75 on the new range from 0 to 100.
  Frame(0.05f);
  EXPECT_NEAR(values.back(), 75, 1e-3f);
}

TEST_F(KTweenTest, KillFromAnotherCallbackInTheSameFrameSkipsTheCompletion) {
  std::vector<float> victim;
  bool victimCompleted = false;
  const engine::Action<float> victimUpdate = Track(victim);
  std::vector<float> made;
  const engine::Action<float> madeInCallback = Track(made);
  // Started before its victim and therefore walked first, so the kill comes before the victim has
  // received a single value.
  KTween::Update(
      [&](float) {
        KTween::Kill(AsyncId(victimUpdate));
        // This runs again in the second frame and then finds the tween it queued in the first.
        // That tween still begins with its start value, 7.
        KTween::Update(madeInCallback, 1, 7, 8);
      },
      1, 0, 1);
  KTween::Update(victimUpdate, 1, 0, 1)->onComplete = [&] { victimCompleted = true; };
  Frame(0.02f);
  EXPECT_TRUE(victim.empty());
  EXPECT_TRUE(made.empty());  // joined the queue, not this frame's walk
  Frame(0.02f);
  EXPECT_THAT(made, ElementsAre(7));
  EXPECT_FALSE(victimCompleted);
  EXPECT_EQ(KTween::Get(AsyncId(victimUpdate), false), nullptr);
}

TEST_F(KTweenTest, AThrowingUpdateIsLoggedAndDelayedCallsStillRun) {
  int delayed = 0;
  KTween::Update([](float) { throw std::runtime_error("tween broke"); }, 1, 0, 1);
  // Delayed calls run after the tweens in the same frame, so the count shows that the throw did
  // not cut the frame short.
  KAsync::DelayCall([&] { ++delayed; });
  Frame(0.02f);
  EXPECT_EQ(delayed, 1);
  EXPECT_THAT(log.Messages(engine::LogLevel::Exception), ElementsAre("tween broke"));
}

TEST_F(KTweenTest, TheRunnerUsedFirstRunsFirst) {
  std::vector<std::string> order;
  // The three calls are the first use of their runners in this test, and that order decides who
  // runs first within a frame.
  KTween::Update([&](float) { order.push_back("tween"); }, 1, 0, 1);
  KAsync::DelayCall([&] { order.push_back("async"); });
  KUpdate::OnUpdate([&] { order.push_back("update"); }, 0, true);
  Frame(0.02f);
  EXPECT_THAT(order, ElementsAre("tween", "async", "update"));
}

TEST_F(KTweenTest, MotionComponentsEdgeCases) {
  engine::GameObject& host = engine::GameObject::Create("host");
  engine::GameObject& popped = engine::GameObject::Create("popped");
  auto& scale = host.AddComponent<KScale>();
  scale.target = &popped;
  // The limits are swapped on purpose. Play starts at maxScale, 1, which is already below
  // minScale, so a single frame ends the shrinking at 2 and autoHide switches the object off.
  scale.maxScale = 1;
  scale.minScale = 2;
  scale.autoHide = true;
  scale.scaleDownSpeed = 1;
  scale.Play();
  EXPECT_FLOAT_EQ(popped.GetTransform().LocalScale().x, 1);
  EXPECT_TRUE(popped.ActiveSelf());
  Frame(0.02f);
  EXPECT_FLOAT_EQ(popped.GetTransform().LocalScale().x, 2);
  EXPECT_FALSE(popped.ActiveSelf());

  auto& switcher = host.AddComponent<KParticleSystem>();
  engine::GameObject& a = engine::GameObject::Create("a");
  engine::GameObject& b = engine::GameObject::Create("b");
  switcher.states = {a.AddComponent<engine::ParticleSystem>(), b.AddComponent<engine::ParticleSystem>()};
  switcher.PlayAt(1);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_TRUE(b.GetComponent<engine::ParticleSystem>()->IsPlaying());
  EXPECT_EQ(b.GetComponent<engine::ParticleSystem>()->RestartCount(), 1);
  // There are two states, so index 5 matches none: both objects are hidden and nothing is played.
  switcher.PlayAt(5);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_FALSE(b.ActiveSelf());

  engine::GameObject& element = engine::GameObject::Create("element");
  auto& rect = element.AddComponent<engine::ui::RectTransform>();
  rect.SetAnchoredPosition({3, 4});
  engine::GameObject& mover = engine::GameObject::Create("mover");
  // Inactive during setup, so that the target and direction are in place when the component is
  // switched on.
  mover.SetActive(false);
  auto& move = mover.AddComponent<KMove>();
  move.target = &rect;
  move.direction = {10, 0};
  mover.SetActive(true);
  Frame(0.3f, 3);
  // Activation with a direction set does not shift the target by itself; after three frames it is
  // still where it was placed.
  EXPECT_EQ(rect.AnchoredPosition(), (engine::Vector2{3, 4}));
}

}  // namespace
}  // namespace vn::corelib

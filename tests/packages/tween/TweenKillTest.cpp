#include <stdexcept>
#include <string>
#include <vector>

#include "tests/packages/tween/TweenFixture.h"

namespace tween {
namespace {

using engine::Transform;

class TweenKillTest : public TweenFixture {
 protected:
  // A count-up that records its steps and completion in order.
  Tween CountUp(int32_t end, float duration) {
    return ToInt([] { return 0; }, [this](int32_t v) { calls.push_back("step " + std::to_string(v)); }, end,
                 duration)
        .SetEase(Ease::Linear)
        .OnComplete([this] { calls.push_back("complete"); });
  }

  std::vector<std::string> calls;
};

TEST_F(TweenKillTest, KillWithoutCompleteRunsNoCallback) {
  Tween tween = CountUp(8, 1.0f);
  Step(2);
  calls.clear();
  tween.Kill();
  Step(10);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(tween.IsActive());
}

// Complete jumps to the end, runs the step callback with the end value, then the completion; also
// for a tween still waiting for its delay.
TEST_F(TweenKillTest, KillWithCompleteStepsToTheEndThenCompletes) {
  Tween running = CountUp(8, 1.0f);
  Step(2);
  calls.clear();
  running.Kill(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"step 8", "complete"}));

  calls.clear();
  CountUp(5, 1.0f).SetDelay(3.0f).Kill(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"step 5", "complete"}));
  Step(40);
  EXPECT_EQ(calls.size(), 2u);
}

// A delayed call killed with completion requested runs its callback at once.
TEST_F(TweenKillTest, ADelayedCallKilledWithCompletionRunsNow) {
  int32_t runs = 0;
  Tween call = DelayedCall(1.0f, [&] { ++runs; }).SetUnscaled();
  call.Kill(true);
  EXPECT_EQ(runs, 1);
  Step(10);
  EXPECT_EQ(runs, 1);
}

TEST_F(TweenKillTest, AStepCallbackThatThrowsOnCompletionStillEndsTheTween) {
  Tween tween = ToInt([] { return 0; },
                      [](int32_t v) {
                        if (v == 3) throw std::runtime_error("step failed");
                      },
                      3, 1.0f);
  EXPECT_THROW(tween.Kill(true), std::runtime_error);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Manager().ActiveTweenCount(), 0);
}

// Kill by id reaches every tween with that id, whoever made it.
TEST_F(TweenKillTest, KillByIdReachesEveryTweenWithTheId) {
  int32_t ten = 0;
  int32_t eleven = 0;
  DelayedCall(1.0f, [&] { ++ten; }).SetUnscaled().SetId(10);
  DelayedCall(1.0f, [&] { ++ten; }).SetUnscaled().SetId(10);
  DelayedCall(1.0f, [&] { ++eleven; }).SetUnscaled().SetId(11);
  EXPECT_EQ(Manager().ActiveTweens(TweenId(10)).size(), 2u);

  EXPECT_EQ(Kill(10), 2);
  Step(8);
  EXPECT_EQ(ten, 0);
  EXPECT_EQ(eleven, 1);

  // An object id is its own id: a number equal to the instance id is not it.
  Transform& owner = NewTransform();
  DelayedCall(1.0f, [&] { ++ten; }).SetId(TweenId(owner.GetGameObject()));
  DelayedCall(1.0f, [&] { ++ten; }).SetId(owner.GetGameObject().InstanceId());
  EXPECT_EQ(Kill(TweenId(owner.GetGameObject()), true), 1);
  EXPECT_EQ(ten, 1);
}

TEST_F(TweenKillTest, KillByTargetReachesOnlyThatTargetsTweens) {
  Transform& label = NewTransform("Label");
  Transform& other = NewTransform("Other");
  int32_t completed = 0;
  Scale(label, 2.0f, 1.0f).OnComplete([&] { ++completed; });
  MoveX(label, 3.0f, 1.0f).OnComplete([&] { ++completed; });
  Tween otherTween = MoveX(other, 3.0f, 1.0f);
  EXPECT_EQ(Manager().ActiveTweens(label.GetGameObject()).size(), 2u);
  Step();

  EXPECT_EQ(KillTarget(label, true), 2);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(label.LocalScale().x, 2.0f);
  EXPECT_EQ(label.Position().x, 3.0f);
  EXPECT_TRUE(Manager().ActiveTweens(label.GetGameObject()).empty());
  EXPECT_TRUE(otherTween.IsActive());

  // Without completion the target stays where the tween left it.
  Step();
  float x = other.Position().x;
  EXPECT_EQ(KillTarget(other), 1);
  Step();
  EXPECT_EQ(other.Position().x, x);

  // A plain value's tween belongs to the object it was given.
  float fill = 0;
  To([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.2f, &label.GetGameObject());
  EXPECT_EQ(KillTarget(label.GetGameObject(), true), 1);
  EXPECT_EQ(fill, 1.0f);
}

TEST_F(TweenKillTest, KillAllKillsEverything) {
  int32_t completed = 0;
  Transform& transform = NewTransform();
  MoveX(transform, 1.0f, 1.0f).OnComplete([&] { ++completed; });
  DelayedCall(1.0f, [&] { ++completed; }).SetUnscaled();
  Sequence::Create().Append(Scale(transform, 2.0f, 1.0f));
  EXPECT_EQ(KillAll(), 3);
  EXPECT_EQ(Manager().ActiveTweenCount(), 0);
  EXPECT_EQ(Manager().ActiveSequenceCount(), 0);
  Step(10);
  EXPECT_EQ(completed, 0);
}

// The target is destroyed while its tween runs: at the next update the tween dies without touching
// it or running any callback, with or without a completion asked for afterwards.
TEST_F(TweenKillTest, ADestroyedTargetKillsItsTweenSilently) {
  Transform& transform = NewTransform();
  engine::GameObject& object = transform.GetGameObject();
  int32_t callbacks = 0;
  Tween move = MoveX(transform, 1.0f, 1.0f).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; });
  float written = 0;
  Tween value = To([] { return 0.0f; }, [&](float v) { written = v; }, 1.0f, 1.0f, &object).OnComplete([&] {
    ++callbacks;
  });
  Step();
  callbacks = 0;
  written = -1;
  engine::Object::Destroy(object);
  Step();  // destroyed at the end of this frame; the tweens still ran in it
  callbacks = 0;
  written = -1;
  EXPECT_TRUE(move.IsActive());
  value.Kill(true);  // the target is gone: no completion
  Step(10);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(written, -1.0f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(value.IsActive());
}

}  // namespace
}  // namespace tween

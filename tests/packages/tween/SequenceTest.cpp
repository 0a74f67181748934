#include <vector>

#include "engine/core/CaptureLogSink.h"
#include "engine/math/Quaternion.h"
#include "tests/packages/tween/TweenFixture.h"

namespace tween {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

class SequenceTest : public TweenFixture {};

// A goods item taken into a stack: it shrinks over half the flight while it turns over all of it;
// the completion then sets the rotation exactly.
TEST_F(SequenceTest, AppendAndInsertAtZeroPlayTogether) {
  Transform& item = NewTransform();
  bool completed = false;
  Sequence sequence = Sequence::Create()
                          .Append(Scale(item, 0.5f, 0.25f).SetEase(Ease::Linear))
                          .Insert(0.0f, LocalRotate(item, {0.0f, 90.0f, 0.0f}, 0.5f).SetEase(Ease::Linear))
                          .OnComplete([&] {
                            completed = true;
                            item.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
                          });
  Step();
  EXPECT_FLOAT_EQ(item.LocalScale().x, 0.75f);
  EXPECT_NEAR(item.LocalEulerAngles().y, 22.5f, 1e-3f);
  Step();
  EXPECT_EQ(item.LocalScale().x, 0.5f);
  EXPECT_NEAR(item.LocalEulerAngles().y, 45.0f, 1e-3f);
  Step();
  EXPECT_EQ(item.LocalScale().x, 0.5f);
  EXPECT_FALSE(completed);
  Step();
  EXPECT_TRUE(completed);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(Manager().ActiveTweenCount(), 0);  // its tweens went with it
}

// A generator's pulse: up and back for ever, restarting each cycle from the recorded start; killed
// with completion it ends the cycle at its start scale and one more pulse plays once.
TEST_F(SequenceTest, EndlessRestartLoopsReplayFromTheStartUntilKilled) {
  Transform& rack = NewTransform();
  auto pulse = [&] {
    return Sequence::Create()
        .Append(Scale(rack, 2.0f, 0.25f).SetEase(Ease::Linear))
        .Append(Scale(rack, 1.0f, 0.25f).SetEase(Ease::Linear))
        .SetEase(Ease::Linear);
  };
  int32_t completed = 0;
  Sequence endless = pulse().SetLoops(-1).OnComplete([&] { ++completed; });
  std::vector<float> seen;
  for (int32_t i = 0; i < 9; ++i) {
    Step();
    seen.push_back(rack.LocalScale().x);
  }
  EXPECT_EQ(seen, (std::vector<float>{1.5f, 2.0f, 1.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 1.5f}));
  EXPECT_TRUE(endless.IsActive());
  EXPECT_EQ(completed, 0);

  endless.Kill(true);
  EXPECT_EQ(rack.LocalScale().x, 1.0f);
  EXPECT_EQ(completed, 1);

  Sequence once = pulse().OnComplete([&] { ++completed; });
  Step(3);
  EXPECT_TRUE(once.IsActive());
  Step();
  EXPECT_FALSE(once.IsActive());
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(rack.LocalScale().x, 1.0f);
}

// Tweens play in order of their place on the clock, not of their joining: a long frame that
// crosses both still ends on the later one's value.
TEST_F(SequenceTest, TweensPlayInTimeOrderWhateverTheOrderTheyJoined) {
  Transform& transform = NewTransform();
  Sequence::Create()
      .Insert(0.25f, MoveX(transform, 5.0f, 0.25f))
      .Insert(0.0f, MoveX(transform, 2.0f, 0.25f))
      .SetLoops(2);
  runtime.Step(2.0f);
  EXPECT_EQ(transform.Position().x, 5.0f);
}

// A feedback pulse on a pooled box, looping for ever, whose box is destroyed: when the clock next
// wraps into a new cycle, the move neither finishes the old cycle on the dead transform nor runs
// its completion.
TEST_F(SequenceTest, AnEndlessSequenceLeavesADestroyedTargetAloneWhenItWraps) {
  Transform& box = NewTransform();
  int32_t completions = 0;
  Sequence pulse =
      Sequence::Create().Append(MoveX(box, 1.0f, 0.25f).OnComplete([&] { ++completions; })).SetLoops(-1);
  runtime.Step(0.25f);
  runtime.Step(0.25f);
  EXPECT_EQ(completions, 2);
  engine::Object::Destroy(box.GetGameObject());
  runtime.Step(0.25f);  // the box goes at the end of this frame
  const int32_t beforeGone = completions;
  runtime.Step(0.25f);
  runtime.Step(0.25f);
  EXPECT_EQ(completions, beforeGone);
  EXPECT_TRUE(pulse.IsActive()) << "only the dead child ends; the sequence loops on";
}

TEST_F(SequenceTest, RefusesYoyoAndASecondSequence) {
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  Transform& transform = NewTransform();
  Tween move = MoveX(transform, 1.0f, 0.25f).SetEase(Ease::Linear);
  Sequence first = Sequence::Create().Append(move).SetLoops(2, LoopType::Yoyo);
  Sequence::Create().Append(move);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
  // Yoyo played as restart: the second cycle starts again from 0.
  Step(3);
  EXPECT_FLOAT_EQ(transform.Position().x, 0.5f);
  Step(10);
  EXPECT_FALSE(first.IsActive());
  runtime.GetLog().RemoveSink(log);
}

}  // namespace
}  // namespace tween

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/packages/tween/TweenFixture.h"

namespace tween {
namespace {

using engine::Transform;
using engine::Vector3;

class TweenTimingTest : public TweenFixture {};

TEST_F(TweenTimingTest, StartsAtTheFirstUpdateAndReadsItsStartThen) {
  Transform& transform = NewTransform();
  MoveX(transform, 8.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.25f);
  // Moved after creation, before the start: the tween starts from here.
  transform.SetPosition({4.0f, 0.0f, 0.0f});
  Step(2);  // the delay, counted from creation, has just run out: the tween starts at 0
  EXPECT_EQ(transform.Position().x, 4.0f);
  Step(4);
  EXPECT_FLOAT_EQ(transform.Position().x, 6.0f);

  // Without a delay the first frame after creation already counts.
  Transform& other = NewTransform();
  MoveX(other, 8.0f, 1.0f).SetEase(Ease::Linear);
  Step();
  EXPECT_FLOAT_EQ(other.Position().x, 1.0f);
}

// Tweens run at the runtime's tween step: after Update, before LateUpdate. A tween made in an
// Update starts in that frame's tween step, where no time has passed since its creation.
TEST_F(TweenTimingTest, RunsBetweenUpdateAndLateUpdate) {
  struct Probe : engine::Behaviour {
    std::vector<std::string>* seen = nullptr;
    bool made = false;
    void Update() override {
      if (!made) MoveX(GetTransform(), 1.0f, 0.25f).SetEase(Ease::Linear);
      made = true;
      seen->push_back("update " + std::to_string(GetTransform().Position().x));
    }
    void LateUpdate() override { seen->push_back("late " + std::to_string(GetTransform().Position().x)); }
  };
  std::vector<std::string> seen;
  Transform& transform = NewTransform();
  transform.GetGameObject().AddComponent<Probe>().seen = &seen;
  Step(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"update 0.000000", "late 0.000000", "update 0.000000",
                                            "late 0.500000", "update 0.500000", "late 1.000000"}));
}

TEST_F(TweenTimingTest, LoopsRestartOrYoyoAndEndWhereTheLastPlayEnds) {
  Transform& restart = NewTransform();
  Transform& yoyo = NewTransform();
  int32_t completed = 0;
  Tween restartTween;
  bool activeInCompletion = true;
  restartTween = MoveX(restart, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] {
    ++completed;
    activeInCompletion = restartTween.IsActive();  // already killed by auto-kill
  });
  MoveX(yoyo, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completed; });
  std::vector<float> restartSeen;
  std::vector<float> yoyoSeen;
  for (int32_t i = 0; i < 4; ++i) {
    Step();
    restartSeen.push_back(restart.Position().x);
    yoyoSeen.push_back(yoyo.Position().x);
  }
  EXPECT_EQ(restartSeen, (std::vector<float>{0.5f, 0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(yoyoSeen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f}));
  EXPECT_EQ(completed, 2);
  EXPECT_FALSE(activeInCompletion);
}

// The tutorial arrow: from a height of 1 to 2 and back for ever, in-out sine; it never completes.
TEST_F(TweenTimingTest, AnEndlessYoyoSwingsForEverAndNeverCompletes) {
  Transform& arrow = NewTransform();
  arrow.SetPosition({0.0f, 1.0f, 0.0f});
  bool completed = false;
  Tween bob = MoveY(arrow, 2.0f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    completed = true;
  });
  float low = 2.0f;
  float high = 1.0f;
  for (int32_t i = 0; i < 400; ++i) {
    Step();
    low = std::min(low, arrow.Position().y);
    high = std::max(high, arrow.Position().y);
  }
  EXPECT_EQ(low, 1.0f);
  EXPECT_EQ(high, 2.0f);
  EXPECT_TRUE(bob.IsActive());
  EXPECT_FALSE(completed);

  // Completed by a kill, an endless tween ends where a forward play ends.
  bob.Kill(true);
  EXPECT_EQ(arrow.Position().y, 2.0f);
  EXPECT_TRUE(completed);
}

// Zero duration: the end value is set inside the call; the completion runs at the next update.
TEST_F(TweenTimingTest, AZeroDurationTweenIsAtItsEndAtOnceAndCompletesAtTheNextUpdate) {
  Transform& transform = NewTransform();
  bool completed = false;
  Tween tween = Scale(transform, 3.0f, 0.0f).OnComplete([&] { completed = true; });
  EXPECT_EQ(transform.LocalScale().x, 3.0f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(completed);
  transform.SetLocalScale({5.0f, 5.0f, 5.0f});
  Step();
  EXPECT_TRUE(completed);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(transform.LocalScale().x, 5.0f);  // not written again
}

TEST_F(TweenTimingTest, UnscaledTweensIgnoreTheTimeScale) {
  Transform& scaled = NewTransform();
  Transform& unscaled = NewTransform();
  MoveX(scaled, 1.0f, 0.5f).SetEase(Ease::Linear);
  MoveX(unscaled, 1.0f, 0.5f).SetEase(Ease::Linear).SetUnscaled();
  runtime.GetTime().SetTimeScale(0.5f);
  Step(2);
  EXPECT_FLOAT_EQ(scaled.Position().x, 0.25f);
  EXPECT_FLOAT_EQ(unscaled.Position().x, 0.5f);
}

TEST_F(TweenTimingTest, WithAutoKillOffACompletedTweenStaysActiveAtItsEnd) {
  Transform& transform = NewTransform();
  int32_t completed = 0;
  Tween tween = MoveX(transform, 1.0f, 0.25f).SetAutoKill(false).OnComplete([&] { ++completed; });
  Step(4);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(transform.Position().x, 1.0f);
  tween.Kill(true);  // already complete: nothing runs again
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace tween

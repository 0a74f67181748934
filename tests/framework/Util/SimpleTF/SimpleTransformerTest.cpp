#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/Util/SimpleTF/SimpleTransformer.h"
#include "framework/Util/SimpleTF/SimpleTransformer2.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Vector3;
using Velmorant::Util::SimpleTF::CurveInfo;
using Velmorant::Util::SimpleTF::SimpleTransformer;
using Velmorant::Util::SimpleTF::SimpleTransformer2;
using Velmorant::Util::SimpleTF::SimpleTransformInfo;

// Two presets share the key "end": the newer transformer takes the later one (8, 0, 0), turned
// and scaled; the older one's walk finds the first (4, 0, 0).
class SimpleTransformerTest : public engine::testing::RuntimeTest {
 protected:
  SimpleTransformerTest() {
    Preset("end", {4, 0, 0}, {}, {1, 1, 1});
    Preset("mid", {2, 4, 0}, {}, {1, 1, 1});
    last = &Preset("end", {8, 0, 0}, engine::Quaternion::Euler(0, 90, 0), {3, 3, 3});
    const std::vector<CurveInfo> curves = {
        {"linear", engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}})},
        {"over", engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 2, 0, 0}, {1, 1, 0, 0}})}};
    mover.SetInfos(infos);
    mover.SetCurves(curves);
    older.SetInfos(infos);
    older.SetCurves(curves);
    older.SetTarget(&other.GetGameObject());
  }

  SimpleTransformInfo& Preset(const std::string& key, Vector3 at, engine::Quaternion turn, Vector3 scale) {
    auto& info = engine::GameObject::Create(key).AddComponent<SimpleTransformInfo>();
    info.Key = key;
    info.GetTransform().SetPosition(at);
    info.GetTransform().SetRotation(turn);
    info.GetTransform().SetLocalScale(scale);
    infos.push_back(&info);
    return info;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Step(0.25f);
  }
  Vector3 At() const { return target.Position(); }

  std::vector<engine::Ref<SimpleTransformInfo>> infos;
  SimpleTransformInfo* last = nullptr;
  engine::Transform& target = engine::GameObject::Create("target").GetTransform();
  engine::Transform& other = engine::GameObject::Create("other").GetTransform();
  SimpleTransformer2& mover = engine::GameObject::Create("mover").AddComponent<SimpleTransformer2>();
  SimpleTransformer& older = engine::GameObject::Create("older").AddComponent<SimpleTransformer>();
  int done = 0;
  SimpleTransformer2::Callback count = [this] { ++done; };
};

TEST_F(SimpleTransformerTest, OptionsPickTheChannels) {
  for (int option : {0, 8}) {
    EXPECT_FALSE(mover.Change(&target, option, 1, "end", "linear", count).has_value());
    EXPECT_EQ(log.Messages().back(), "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: " +
                                         std::to_string(option));
  }
  EXPECT_EQ(done, 2);

  struct Case {
    int option;
    bool moved, turned, scaled;
  };
  for (const Case& c : {Case{5, true, false, true}, Case{6, false, true, true}, Case{7, true, true, true}}) {
    target.SetPosition({});
    target.SetRotation({});
    target.SetLocalScale({1, 1, 1});
    ASSERT_TRUE(mover.Change(&target, c.option, 0, "end", "linear", count).has_value());  // ends in the call
    EXPECT_EQ(At().x == 8, c.moved) << c.option;
    EXPECT_EQ(std::abs(target.EulerAngles().y - 90) < 1e-3f, c.turned) << c.option;
    EXPECT_EQ(target.LocalScale().x == 3, c.scaled) << c.option;
  }
  EXPECT_EQ(done, 5);
  EXPECT_EQ(mover.GetPosition("none"), Vector3::Zero());
}

TEST_F(SimpleTransformerTest, OvershootIsClampedOnlyWhenAsked) {
  mover.Change(&target, SimpleTransformer2::Position, 1, "end", "over", count, false);
  Frames(2);
  EXPECT_FLOAT_EQ(At().x, 16);  // twice the way at the curve's peak
  Frames(2);
  EXPECT_EQ(At().x, 8);
  target.SetPosition({});
  mover.Change(&target, SimpleTransformer2::Position, 1, "end", "over", count, true);
  Frames(2);
  EXPECT_FLOAT_EQ(At().x, 8);
  EXPECT_EQ(done, 1);
}

TEST_F(SimpleTransformerTest, OnlyChangeFollowsAMovingEndPreset) {
  engine::Transform& flyer = engine::GameObject::Create("flyer").GetTransform();
  mover.Change(&target, SimpleTransformer2::Position, 1, "end", "linear", count);
  mover.ChangePositionBezier(&flyer, SimpleTransformer2::EUpdateOption::Update, 1, "mid", "end", "linear",
                             count);
  older.ChangePosition("mid", "linear", 0, 1);
  last->GetTransform().SetPosition({10, 0, 0});
  infos[1]->GetTransform().SetPosition({0, 9, 0});  // "mid"
  Frames(4);
  EXPECT_EQ(At().x, 10);
  EXPECT_EQ(flyer.Position(), (Vector3{8, 0, 0}));
  EXPECT_EQ(other.Position(), (Vector3{2, 4, 0}));
  EXPECT_EQ(done, 2);
}

TEST_F(SimpleTransformerTest, ShakeStaysLevelAndEndsAtTheOrigin) {
  const Vector3 origin{1, 2, 3};
  for (bool toSmall : {true, false}) {
    runtime.Random().InitState(7);
    target.SetPosition(origin);
    mover.Shake(&target, 3, 3, 1, 0.5f, toSmall);
    float firstReach = 0;
    for (int frame = 1; frame <= 15; ++frame) {
      Frames(1);
      EXPECT_FLOAT_EQ(At().y, 2);
      const Vector3 off = At() - origin;
      if (frame == 3) firstReach = std::sqrt(off.x * off.x + off.z * off.z);
      EXPECT_NE(At(), origin) << frame;
    }
    // The first segment starts at the origin: three of its four frames out of the first range.
    EXPECT_NEAR(firstReach, 0.75f * (toSmall ? 1.0f : 0.125f), 1e-5f) << toSmall;
    Frames(1);
    EXPECT_EQ(At(), origin);
  }
  mover.Shake(&target, 0, 3, 1, 0.5f, false);  // no segment time: stays at its origin
  mover.Shake(&target, 1, 3, 1, 0, false);
  EXPECT_EQ(At(), origin);
}

TEST_F(SimpleTransformerTest, TheOlderComponentSharesItsSlots) {
  older.ChangePosition("end", "linear", 0, 1);
  EXPECT_TRUE(older.IsRunning(0));
  Frames(2);
  EXPECT_FLOAT_EQ(other.Position().x, 2);               // the first "end" of the list
  older.ChangeLocalPosition("mid", "linear", 0.5f, 1);  // stops the position routine
  Frames(2);
  EXPECT_FLOAT_EQ(other.Position().x, 2);  // waits its delay where the first one left it
  Frames(4);
  EXPECT_EQ(other.Position(), (Vector3{2, 4, 0}));
  EXPECT_FALSE(older.IsRunning(0));
  older.ChangeLocalScaleImmediate("nothing");
  EXPECT_EQ(log.Messages().back(),
            "[SimpleTF.SimpleTransformer.ChangeLocalScaleImmediate] 해당 키의 정보를 찾을 수 없습니다. key: "
            "nothing");
}

}  // namespace

#include "game/Util/Runtime/ZRParticleFX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/Util/Runtime/AutoRecycle.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane::Utils {
namespace {

using engine::Vector3;
using Kestrolane::testing::ExpectNear;
using ::testing::Contains;

// Effect pools from templates: "FX_Upgrade" recycles after 0.5 s, "FX_Confetti" never.
class PooledEffectTest : public Kestrolane::testing::GameTest {
 protected:
  PooledEffectTest() {
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    Write("templates/FX_Upgrade.template.json", R"({"objects": [{"name": "FX_Upgrade",
      "position": [0, 1, 0], "scale": [2, 2, 2],
      "components": [{"type": "AutoRecycle", "fields": {"lifeTimeSecs": 0.5}}]}]})");
    Write("templates/FX_Confetti.template.json", R"({"objects": [{"name": "FX_Confetti",
      "components": [{"type": "AutoRecycle", "fields": {"lifeTimeSecs": -1}}]}]})");
    for (const char* name : {"templates/FX_Upgrade", "templates/FX_Confetti"})
      vn::corelib::KPool::CreatePrefabPool(engine::Resources::Load<engine::Template>(name), {});
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(Kestrolane::testing::kFrame);
  }
};

TEST_F(PooledEffectTest, EffectsPlayWhereAskedAndAnUnknownIdIsReported) {
  engine::Transform& parent = engine::GameObject::Create("Shelf").GetTransform();
  parent.SetPosition({10, 0, 0});
  engine::GameObject* at = ZRParticleFX::PlayAt("FX_Confetti", {1, 2, 3});
  ASSERT_NE(at, nullptr);
  ExpectNear(at->GetTransform().Position(), {1, 2, 3}, 1e-6f);
  engine::GameObject* local = ZRParticleFX::PlayAtLocalPos("FX_Confetti", {0, 1, 0}, &parent);
  ASSERT_NE(local, nullptr);
  ExpectNear(local->GetTransform().Position(), {10, 1, 0}, 1e-6f);
  engine::GameObject* turned =
      ZRParticleFX::PlayAt("FX_Confetti", {0, 0, 0}, engine::Quaternion::Euler(0, 90, 0), nullptr);
  ASSERT_NE(turned, nullptr);
  EXPECT_NEAR(turned->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

  EXPECT_EQ(ZRParticleFX::Play("FX_Nothing"), nullptr);
  EXPECT_EQ(ZRParticleFX::PlayAtWithOffset("FX_Nothing", {0, 1, 0}), nullptr);
  EXPECT_THAT(Messages(engine::LogLevel::Warning), Contains("Effect <FX_Nothing> not found!"));
}

TEST_F(PooledEffectTest, AnEffectRecyclesAfterItsLifetimeAndComesBackInItsTemplatePose) {
  engine::GameObject* effect = ZRParticleFX::PlayAtWithOffset("FX_Upgrade", {5, 0, 0});
  ASSERT_NE(effect, nullptr);
  ExpectNear(effect->GetTransform().Position(), {5, 1, 0}, 1e-6f, "offset from the template pose");
  effect->GetTransform().SetLocalScale({7, 7, 7});
  Frames(31);
  EXPECT_TRUE(effect->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(effect->ActiveSelf());  // back in its pool

  engine::GameObject* again = ZRParticleFX::Play("FX_Upgrade");
  ASSERT_EQ(again, effect);
  ExpectNear(again->GetTransform().LocalPosition(), {0, 1, 0}, 1e-6f);
  ExpectNear(again->GetTransform().LocalScale(), {2, 2, 2}, 1e-6f);
  Frames(20);
  EXPECT_TRUE(again->ActiveSelf());  // a fresh half second
  Frames(13);
  EXPECT_FALSE(again->ActiveSelf());
}

TEST_F(PooledEffectTest, ANegativeLifetimeNeverRecyclesAndAnUnpooledEffectIsDeactivated) {
  engine::GameObject* confetti = ZRParticleFX::Play("FX_Confetti");
  ASSERT_NE(confetti, nullptr);
  Frames(640);
  EXPECT_TRUE(confetti->ActiveSelf());

  engine::GameObject& loose = engine::GameObject::Create("Loose");
  loose.SetActive(false);
  loose.AddComponent<AutoRecycle>().lifeTimeSecs = 0.25f;
  loose.SetActive(true);
  Frames(17);
  EXPECT_FALSE(loose.ActiveSelf());
}

}  // namespace
}  // namespace Kestrolane::Utils

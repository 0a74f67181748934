/*
 * Plays pooled effects and positional sounds in a runtime stepped frame by frame, and checks where
 * they appear, how long they last and that their objects can be used again. The fixture writes
 * templates and turns them into pools; ZRParticleFX then takes objects out by id and AutoRecycle
 * ends them after their lifetime. The sound test follows the same path with a pooled AudioSource,
 * which is given back once its clip has run its length.
 */
#include "game/Util/Runtime/ZRParticleFX.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/audio/AudioSource.h"
#include "game/Util/Runtime/AutoRecycle.h"
#include "game/Util/Runtime/ZRSoundFX.h"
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
  // The order matters: the KSystem object exists before the pools, and each template is written
  // before it is loaded by the same path without its extension.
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

  // Advances the game by whole frames of 1/64 s, so the frame counts below can be set against
  // lifetimes: 32 frames make 0.5 s.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(Kestrolane::testing::kFrame);
  }
};

TEST_F(PooledEffectTest, EffectsPlayWhereAskedAndAnUnknownIdIsReported) {
  engine::Transform& parent = engine::GameObject::Create("Shelf").GetTransform();
  // A parent away from the origin tells local from world space: local {0, 1, 0} under {10, 0, 0}
  // must land at world {10, 1, 0}.
  parent.SetPosition({10, 0, 0});
  engine::GameObject* at = ZRParticleFX::PlayAt("FX_Confetti", {1, 2, 3});
  ASSERT_NE(at, nullptr);
  ExpectNear(at->GetTransform().Position(), {1, 2, 3}, 1e-6f);
  engine::GameObject* local = ZRParticleFX::PlayAtLocalPos("FX_Confetti", {0, 1, 0}, &parent);
  ASSERT_NE(local, nullptr);
  ExpectNear(local->GetTransform().Position(), {10, 1, 0}, 1e-6f);
  // This overload also takes a rotation, and accepts a null parent.
  engine::GameObject* turned =
      ZRParticleFX::PlayAt("FX_Confetti", {0, 0, 0}, engine::Quaternion::Euler(0, 90, 0), nullptr);
  ASSERT_NE(turned, nullptr);
  EXPECT_NEAR(turned->GetTransform().EulerAngles().y, 90.0f, 1e-3f);

  // An id without a pool gives null rather than an exception, so callers have to check the result.
  EXPECT_EQ(ZRParticleFX::Play("FX_Nothing"), nullptr);
  EXPECT_EQ(ZRParticleFX::PlayAtWithOffset("FX_Nothing", {0, 1, 0}), nullptr);
  EXPECT_THAT(Messages(engine::LogLevel::Warning), Contains("Effect <FX_Nothing> not found!"));
}

TEST_F(PooledEffectTest, AnEffectRecyclesAfterItsLifetimeAndComesBackInItsTemplatePose) {
  // The offset is added to the template's own position: {0, 1, 0} plus {5, 0, 0} gives {5, 1, 0}.
  engine::GameObject* effect = ZRParticleFX::PlayAtWithOffset("FX_Upgrade", {5, 0, 0});
  ASSERT_NE(effect, nullptr);
  ExpectNear(effect->GetTransform().Position(), {5, 1, 0}, 1e-6f, "offset from the template pose");
  // Spoils the scale on purpose. The reused object must come back with the template's {2, 2, 2},
  // not this value.
  effect->GetTransform().SetLocalScale({7, 7, 7});
  // 31 frames are 0.484 s, just short of the 0.5 s lifetime; two more make 0.516 s and pass it.
  Frames(31);
  EXPECT_TRUE(effect->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(effect->ActiveSelf());  // back in its pool

  engine::GameObject* again = ZRParticleFX::Play("FX_Upgrade");
  // The pool hands out the very same object, which is what makes the pose checks below a test of
  // resetting rather than of a new copy.
  ASSERT_EQ(again, effect);
  ExpectNear(again->GetTransform().LocalPosition(), {0, 1, 0}, 1e-6f);
  ExpectNear(again->GetTransform().LocalScale(), {2, 2, 2}, 1e-6f);
  // The timer must restart on reuse. Had the first run's time carried over, the effect would
  // already be gone at these 20 frames; it ends between frame 20 and frame 33 instead.
  Frames(20);
  EXPECT_TRUE(again->ActiveSelf());  // a fresh half second
  Frames(13);
  EXPECT_FALSE(again->ActiveSelf());
}

TEST_F(PooledEffectTest, ANegativeLifetimeNeverRecyclesAndAnUnpooledEffectIsDeactivated) {
  engine::GameObject* confetti = ZRParticleFX::Play("FX_Confetti");
  ASSERT_NE(confetti, nullptr);
  // 640 frames are 10 s, far beyond the other effect's half second.
  Frames(640);
  EXPECT_TRUE(confetti->ActiveSelf());

  engine::GameObject& loose = engine::GameObject::Create("Loose");
  // Deactivated while the component is added, so the lifetime is set before AutoRecycle first
  // becomes active.
  loose.SetActive(false);
  loose.AddComponent<AutoRecycle>().lifeTimeSecs = 0.25f;
  loose.SetActive(true);
  Frames(17);
  // This object came from no pool, so there is nothing to return it to and it is only switched
  // off. 17 frames are 0.266 s, just past 0.25 s.
  EXPECT_FALSE(loose.ActiveSelf());
}

TEST_F(PooledEffectTest, PositionalSoundsPlayTheFirstPlayersClipsOnPooledSourcesAndGiveThemBack) {
  Write("templates/Sfx3D.template.json", R"({"objects": [{"name": "Sfx3D",
    "components": [{"type": "AudioSource", "fields": {}}]}]})");
  // Done before the load, because the template names an AudioSource component.
  engine::RegisterWorldComponents();
  const auto sfx3d = engine::Resources::Load<engine::Template>("templates/Sfx3D");
  ASSERT_TRUE(sfx3d) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
  vn::corelib::KPool::CreatePrefabPool(sfx3d, {});
  auto clip = [](const char* name, float length) {
    return std::make_shared<const engine::AudioClip>(engine::AudioClip{name, length});
  };
  // Builds the player inactive and activates it last, so the clips are in place when ZRSoundFX
  // wakes up. The second player created this way does not take over from the first.
  auto makePlayer = [](std::vector<std::shared_ptr<const engine::AudioClip>> clips) -> ZRSoundFX& {
    engine::GameObject& object = engine::GameObject::Create("Sounds");
    object.SetActive(false);
    auto& sounds = object.AddComponent<ZRSoundFX>();
    sounds.clips = std::move(clips);
    object.SetActive(true);
    return sounds;
  };
  // Two clips share a name. The first one, 0.25 s long, is kept and the duplicate is only
  // reported; the length check further down tells them apart.
  makePlayer({clip("Door", 0.25f), clip("Door", 1.0f)});
  makePlayer({clip("Bell", 0.25f)});
  EXPECT_THAT(Messages(engine::LogLevel::Warning), Contains("ClipName Door existed!"));

  // The pool's one free source is the one the door plays on.
  engine::AudioSource* door = vn::corelib::KPool::Get<engine::AudioSource>("Sfx3D");
  ASSERT_NE(door, nullptr);
  // Taking the source and giving it straight back yields a pointer to watch while leaving it free
  // for Play.
  vn::corelib::KPool::Return(door);
  ZRSoundFX::Play("Door", {1, 0, 2}, 0.5f);
  ZRSoundFX::Play("Bell", {0, 0, 0});  // only the first player's clips play
  EXPECT_THAT(Messages(engine::LogLevel::Warning), Contains("Clip not found <Bell>"));

  // Still playing just before 0.25 s, back in the pool just after.
  ExpectNear(door->GetTransform().Position(), {1, 0, 2}, 1e-6f);
  EXPECT_EQ(door->Clip()->length, 0.25f);
  EXPECT_EQ(door->Volume(), 0.5f);
  Frames(15);
  EXPECT_TRUE(door->IsPlaying());
  Frames(2);
  EXPECT_FALSE(door->IsPlaying());
  // Returning the source also drops its clip, so nothing of the door sound stays on it for the
  // next user.
  EXPECT_EQ(door->Clip(), nullptr);
  EXPECT_FALSE(door->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Kestrolane::Utils

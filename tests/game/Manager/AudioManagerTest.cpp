/*
 * Drives AudioManager through two observable results: the volume of its music source, and the
 * number of effects started on the child sources of a KSoundFX. The fixture sets up that effect
 * player first; a test then creates PlayerSetting if it wants sound, and MakeManager last, because
 * the manager's sound state is checked right after its first step. Warnings are read back from the
 * captured log.
 */
#include "game/Manager/AudioManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLib/Runtime/System/KSoundFX.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Systems/PlayerSetting.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

using ::testing::Contains;

class AudioManagerTest : public testing::FrameTest {
 protected:
  AudioManagerTest() {
    auto& object = engine::GameObject::Create("Sound");
    // The object stays inactive while it is configured, so the player wakes with its source limit
    // and its one clip already in place.
    object.SetActive(false);
    sfx = &object.AddComponent<vn::corelib::KSoundFX>();
    sfx->SetMaxSFX(2);
    sfx->SetClips({std::make_shared<const engine::AudioClip>(engine::AudioClip{"S_CollectObject", 1.0f})});
    object.SetActive(true);
  }

  // Effects started so far on the sound-effect player's sources.
  int32_t Plays() const {
    int32_t plays = 0;
    const engine::Transform& transform = sfx->GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
      plays += transform.GetChild(i).GetGameObject().GetComponent<engine::AudioSource>()->PlayCount();
    return plays;
  }

  // A started manager with its music source.
  AudioManager& MakeManager(const std::string& name = "Audio") {
    auto& object = engine::GameObject::Create(name);
    auto& music = object.AddComponent<engine::AudioSource>();
    AudioManager& audio = object.AddComponent<AudioManager>();
    // The music source has to be assigned before the step below, since the tests expect its volume
    // to be set once MakeManager returns.
    audio.Bgmusic = engine::Ref<engine::AudioSource>(music);
    Step();
    return audio;
  }

  vn::corelib::KSoundFX* sfx = nullptr;
};

TEST_F(AudioManagerTest, TheSoundSwitchIsReadAtEveryCall) {
  PlayerSetting& settings = Make<PlayerSetting>("Settings");
  AudioManager& audio = MakeManager();
  EXPECT_TRUE(audio.isSound);
  EXPECT_EQ(audio.Bgmusic->Volume(), 1.0f);

  // Nothing tells the manager about the change; isSound turns false during the PlaySound call that
  // follows.
  settings.SetSound(false);
  audio.PlaySound("S_CollectObject", 1.0f);
  EXPECT_EQ(Plays(), 0);
  EXPECT_FALSE(audio.isSound);
  audio.SetVolumeBGM(false);
  EXPECT_EQ(audio.Bgmusic->Volume(), 0.0f);
  // Music is muted by volume 0 while its source stays enabled.
  EXPECT_TRUE(audio.Bgmusic->Enabled());

  settings.SetSound(true);
  audio.PlaySound("S_CollectObject", 1.0f);
  EXPECT_EQ(Plays(), 1);
}

TEST_F(AudioManagerTest, WithoutSettingsTheSoundIsOff) {
  AudioManager& audio = MakeManager();
  EXPECT_FALSE(audio.isSound);
  EXPECT_EQ(audio.Bgmusic->Volume(), 0.0f);
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              Contains("AudioManager: no player settings; sound off"));
  // Setting the flag by hand does not bring sound back: PlaySound works it out again from the
  // missing settings.
  audio.isSound = true;
  audio.PlaySound("S_CollectObject", 1.0f);
  EXPECT_EQ(Plays(), 0);
  EXPECT_FALSE(audio.isSound);
}

TEST_F(AudioManagerTest, ASecondManagerReplacesTheFirst) {
  AudioManager& first = MakeManager("First");
  // The Ref is taken while the first manager is alive, because it can be tested after the object
  // is gone and the plain reference cannot.
  engine::Ref<AudioManager> firstRef(first);
  AudioManager& second = MakeManager("Second");
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              Contains("Found more than one AudioManager instance , name: First"));
  EXPECT_EQ(AudioManager::instance(), &second);
  EXPECT_FALSE(firstRef);
  engine::Object::Destroy(second);
  Step();
  EXPECT_EQ(AudioManager::instance(), nullptr);
}

TEST_F(AudioManagerTest, StopSoundStopsTheEffects) {
  // Without settings PlaySound would start nothing, leaving StopSound no effect to stop.
  Make<PlayerSetting>("Settings");
  AudioManager& audio = MakeManager();
  audio.PlaySound("S_CollectObject", 1.0f);
  audio.StopSound();
  const engine::Transform& transform = sfx->GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i)
    EXPECT_FALSE(transform.GetChild(i).GetGameObject().GetComponent<engine::AudioSource>()->IsPlaying());
}

}  // namespace
}  // namespace Kestrolane

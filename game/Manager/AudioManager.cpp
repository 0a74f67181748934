/*
 * Keeps one live AudioManager in the runtime's statics and gates its sound on PlayerSetting. Awake
 * registers the newest instance and destroys an earlier one, and OnDestroy clears the slot only
 * for its current holder. Start applies the sound setting to the music volume once, while
 * PlaySound reads it afresh for each effect.
 */
#include "game/Manager/AudioManager.h"

#include "CoreLib/Runtime/System/KSoundFX.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Systems/PlayerSetting.h"

namespace Kestrolane {

namespace {

struct AudioManagerStatics {
  engine::Ref<AudioManager> instance;
};

AudioManagerStatics& Statics() {
  return engine::Runtime::Current().Statics<AudioManagerStatics>();
}

}  // namespace

AudioManager* AudioManager::instance() {
  return Statics().instance.Get();
}

void AudioManager::Awake() {
  AudioManager* old = Statics().instance.Get();
  if (old != nullptr && old != this) {
    engine::Runtime::Current().GetLog().Warning("Found more than one AudioManager instance , name: " +
                                                old->GetGameObject().Name());
    // The old manager may run its OnDestroy after the slot already holds the new one; the identity
    // test there keeps it from clearing its successor.
    engine::Object::Destroy(old);
    Statics().instance.Reset();
  }
  Statics().instance = engine::Ref<AudioManager>(this);
}

void AudioManager::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void AudioManager::Start() {
  // Without player settings the sound counts as off, as PlaySound has it.
  PlayerSetting* settings = PlayerSetting::instance();
  if (settings == nullptr)
    engine::Runtime::Current().GetLog().Warning("AudioManager: no player settings; sound off");
  isSound = settings != nullptr && settings->GetSound();
  SetVolumeBGM(isSound);
}

void AudioManager::SetVolumeBGM(bool on) {
  if (engine::AudioSource* music = Bgmusic.Get()) music->SetVolume(on ? 1.0f : 0.0f);
}

void AudioManager::PlaySound(const std::string& sfxName, float volume) {
  PlayerSetting* settings = PlayerSetting::instance();
  // Refreshes only the flag; the music volume stays as Start or the last SetVolumeBGM call left
  // it.
  isSound = settings != nullptr && settings->GetSound();
  if (isSound) vn::corelib::KSoundFX::Play(sfxName, volume);
}

void AudioManager::StopSound() {
  vn::corelib::KSoundFX::Stop();
}

}  // namespace Kestrolane

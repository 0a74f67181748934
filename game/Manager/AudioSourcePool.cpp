/*
 * Start fills the pool with inactive copies parented to this object, and PlayOneShot borrows the
 * first idle one. The pool never grows after that, so poolSize caps how many clips sound at once.
 */
#include "game/Manager/AudioSourcePool.h"

#include "engine/content/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Kestrolane {

void AudioSourcePool::Start() {
  if (!audioSourcePrefab) return;
  for (int32_t i = 0; i < poolSize; ++i) {
    engine::GameObject& copy = engine::Instantiate(*audioSourcePrefab, GetTransform());
    // A copy without an AudioSource stays as an inactive child but is not listed, so the pool can
    // hold fewer than poolSize sources.
    if (engine::AudioSource* source = copy.GetComponent<engine::AudioSource>())
      availableAudioSources.emplace_back(source);
    copy.SetActive(false);
  }
}

engine::AudioSource* AudioSourcePool::GetAvailableAudioSource() const {
  for (const engine::Ref<engine::AudioSource>& entry : availableAudioSources) {
    engine::AudioSource* source = entry.Get();
    if (source != nullptr && !source->IsPlaying()) return source;
  }
  return nullptr;
}

void AudioSourcePool::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, float volume) {
  engine::AudioSource* source = GetAvailableAudioSource();
  if (source == nullptr) {
    engine::Runtime::Current().GetLog().Warning("Not enough available audio sources!");
    return;
  }
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetLoop(false);
  // Start left the copies inactive, so the source is activated before playback is asked for.
  source->GetGameObject().SetActive(true);
  // A source that plays on awake has started with the activation.
  if (!source->IsPlaying()) source->Play();
}

}  // namespace Kestrolane

/*
 * Plays one piece of music at a time over a list of sources, with _playingIndex marking the
 * current one. Play(clip) records the piece and starts the CrossFade routine, which advances the
 * index and blends volumes frame by frame. The other controls act only on the source at the index,
 * except ClearAndStop, which resets them all. Init must have filled the list before a fade starts.
 */
#include "CoreLib/Runtime/System/KMusicPlayer.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"

namespace vn::corelib {

void KMusicPlayer::Init() {
  // Sources given beforehand are kept as they are, so no child objects are made for them.
  if (!_sources.empty()) {
    engine::Runtime::Current().GetLog().Warning("Source has been init with length: " +
                                                std::to_string(_sources.size()));
    return;
  }
  _playingIndex = 0;
  for (int32_t i = 1; i <= 2; ++i) {
    engine::GameObject& music = engine::GameObject::Create("music-" + std::to_string(i));
    music.GetTransform().SetParent(&GetTransform(), false);
    _sources.emplace_back(music.AddComponent<engine::AudioSource>());
  }
}

engine::AudioSource* KMusicPlayer::Current() const {
  if (_sources.empty()) return nullptr;
  return _sources[static_cast<size_t>(_playingIndex)].Get();
}

void KMusicPlayer::Play(const Clip& clip) {
  if (clip == _clip) return;
  if (!clip) {
    engine::Runtime::Current().GetLog().Warning("Something wrong? clip is null????");
    return;
  }
  // Set before the routine starts, because CrossFade reads the piece from this field.
  _clip = clip;
  StopAllRoutines();  // a cross-fade under way stops where it is
  StartRoutine(CrossFade());
}

engine::Routine KMusicPlayer::CrossFade() {
  // Held as Refs and tested on each frame, since either source may be destroyed while the routine
  // waits.
  const engine::Ref<engine::AudioSource> fading = _sources[static_cast<size_t>(_playingIndex)];
  if (fading) fading->SetLoop(false);
  _playingIndex = (_playingIndex + 1) % static_cast<int32_t>(_sources.size());
  const engine::Ref<engine::AudioSource> rising = _sources[static_cast<size_t>(_playingIndex)];
  if (rising) {
    rising->SetClip(_clip);
    rising->SetVolume(0);
    rising->SetLoop(true);
    rising->Play();
  }
  const engine::Time& time = engine::Runtime::Current().GetTime();
  const float start = time.TimeSinceStart();
  for (;;) {
    // A transition time of 0 or less gives t = 1 at once, so the switch ends without waiting a
    // frame. Since t applies to the remaining way, the blend runs ahead of linear: with frames at
    // t = 0.25 and 0.5, a rising volume goes from 0 to 0.25, then to 0.25 + 0.5 * 0.75 = 0.625.
    float t = _transitionTime > 0 ? std::min((time.TimeSinceStart() - start) / _transitionTime, 1.0f) : 1.0f;
    t = std::max(t, 0.0f);
    if (fading) fading->SetVolume(fading->Volume() + t * (0 - fading->Volume()));
    if (rising) rising->SetVolume(rising->Volume() + t * (1 - rising->Volume()));
    if (t >= 1) break;
    co_await engine::WaitForNextFrame();
  }
  if (fading) fading->SetClip(nullptr);
}

void KMusicPlayer::Play() {
  if (engine::AudioSource* source = Current()) {
    source->Stop();
    source->Play();
  }
}

void KMusicPlayer::Pause() {
  if (engine::AudioSource* source = Current()) source->Pause();
}

void KMusicPlayer::Resume() {
  if (engine::AudioSource* source = Current()) source->UnPause();
}

void KMusicPlayer::Stop() {
  if (engine::AudioSource* source = Current()) source->Stop();
}

void KMusicPlayer::ClearAndStop() {
  // Ends a running fade first, which would otherwise go on raising a volume after the reset below.
  StopAllRoutines();
  _playingIndex = 0;
  // Forgetting the piece lets the same clip be played again, as Play(clip) ignores the current
  // one.
  _clip = nullptr;
  for (const engine::Ref<engine::AudioSource>& ref : _sources) {
    if (engine::AudioSource* source = ref.Get()) {
      source->Stop();
      source->SetClip(nullptr);
      source->SetVolume(0);
    }
  }
}

}  // namespace vn::corelib

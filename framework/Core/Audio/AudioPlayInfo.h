#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/world/audio/AudioClip.h"
#include "engine/world/audio/AudioSource.h"

namespace Velmorant::Core::Audio {

// What one play started: the source, the clip it had then and the game time the play ends at.
// An empty record (no source) never plays.
class AudioPlayInfo {
 public:
  AudioPlayInfo() = default;
  // The source's current clip; ends at the largest float when the source loops, else after the
  // clip's length plus `delay` of game time.
  AudioPlayInfo(engine::AudioSource& source, float delay);

  engine::AudioSource* Source() const { return _source.Get(); }
  const std::shared_ptr<const engine::AudioClip>& Clip() const { return _clip; }
  float FinishAt() const { return _finishAt; }

  // The source and clip exist, the source still holds that clip and plays, and the game time has
  // not passed the end.
  bool IsPlaying() const;
  // When playing: stops the source and takes its clip away.
  void Stop() const;

 private:
  engine::Ref<engine::AudioSource> _source;
  std::shared_ptr<const engine::AudioClip> _clip;
  float _finishAt = 0.0f;
};

}  // namespace Velmorant::Core::Audio

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

// The simple animation component: a list of clip names, one of them the default. The headless
// engine does not move anything; it records which clip plays, and every play, sample and stop, in
// order (Calls()), so callers can be checked. While its object is inactive every call does nothing.
class Animation : public Behaviour {
 public:
  const std::string& DefaultClip() const { return _clip; }
  void SetDefaultClip(std::string clip) { _clip = std::move(clip); }
  const std::vector<std::string>& Clips() const { return _clips; }
  void SetClips(std::vector<std::string> clips) { _clips = std::move(clips); }

  // Plays the default clip, stopping any other; false when there is none or the object is inactive.
  bool Play();
  // Plays the named clip (the default clip or one of the list), stopping any other.
  bool Play(std::string_view clip);
  // Applies the current state of the playing clip at once.
  void Sample();
  // Stops every clip and rewinds it.
  void Stop();
  bool IsPlaying() const { return !_playing.empty(); }
  const std::string& PlayingClip() const { return _playing; }

  // "Play:<clip>", "Sample:<clip>" and "Stop", in call order.
  const std::vector<std::string>& Calls() const { return _calls; }

  template <class V>
  void VisitFields(V& v) {
    v("clip", _clip);
    v("clips", _clips);
    v("playAutomatically", _playAutomatically);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Live() const;

  std::string _clip;
  std::vector<std::string> _clips;
  bool _playAutomatically = false;
  std::string _playing;
  std::vector<std::string> _calls;
};

}  // namespace engine

/*
 * Keeps the name of one playing clip, set by Play and cleared by Stop or by disabling, and logs
 * the calls that were accepted.
 */
#include "engine/world/animation/Animation.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

bool Animation::Live() const {
  return GetGameObject().ActiveInHierarchy();
}

bool Animation::Play() {
  return Play(_clip);
}

bool Animation::Play(std::string_view clip) {
  if (!Live() || clip.empty()) return false;
  // The default clip passes even when the list omits it; a refused name leaves the playing clip
  // and the log as they were.
  if (clip != _clip && std::find(_clips.begin(), _clips.end(), clip) == _clips.end()) return false;
  _playing = std::string(clip);
  _calls.push_back("Play:" + _playing);
  return true;
}

void Animation::Sample() {
  if (!Live()) return;
  _calls.push_back("Sample:" + _playing);
}

void Animation::Stop() {
  if (!Live()) return;
  _playing.clear();
  _calls.push_back("Stop");
}

void Animation::OnEnable() {
  if (_playAutomatically) Play();
}

void Animation::OnDisable() {
  // Cleared directly, because Stop returns early on an inactive object.
  _playing.clear();
}

}  // namespace engine

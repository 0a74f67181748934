/*
 * Groups play records by key and drops finished ones during later additions. Stopping empties a
 * key's list but leaves the key in the map, so Find then gives an empty list, not null.
 */
#include "framework/Core/Audio/AudioPlayList.h"

namespace Velmorant::Core::Audio {

void AudioPlayList::Add(Key key, const AudioPlayInfo& info) {
  const auto [at, made] = _dict.try_emplace(key);
  at->second.push_back(info);
  // A first record under a new key skips the sweep, so finished records elsewhere stay until a
  // known key is added to.
  if (made) return;
  for (auto& [listKey, infos] : _dict) {
    infos.remove_if([](const AudioPlayInfo& record) { return !record.IsPlaying(); });
  }
}

void AudioPlayList::Stop(Key key) {
  if (const auto found = _dict.find(key); found != _dict.end()) StopAndClear(found->second);
}

void AudioPlayList::StopAll() {
  for (auto& [key, infos] : _dict) StopAndClear(infos);
}

const std::list<AudioPlayInfo>* AudioPlayList::Find(Key key) const {
  const auto found = _dict.find(key);
  return found != _dict.end() ? &found->second : nullptr;
}

void AudioPlayList::StopAndClear(std::list<AudioPlayInfo>& infos) {
  // Moved out first: stopping a source may reach code that adds to the list.
  std::list<AudioPlayInfo> stopping;
  stopping.swap(infos);
  for (const AudioPlayInfo& info : stopping) info.Stop();
}

}  // namespace Velmorant::Core::Audio

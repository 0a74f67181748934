#pragma once

#include <list>
#include <unordered_map>

#include "framework/Core/Audio/AudioPlayInfo.h"

namespace Velmorant::Core::Audio {

// What is playing, under keys the callers choose. A key is an object compared by identity.
class AudioPlayList {
 public:
  using Key = const void*;

  // Appends the record to the key's list. When the key had a list already, every list is then
  // pruned of the records that no longer play.
  void Add(Key key, const AudioPlayInfo& info);
  // Stops every record of the key and forgets them.
  void Stop(Key key);
  // Stops and forgets every record.
  void StopAll();

  // The records kept under the key (none when it has no list).
  const std::list<AudioPlayInfo>* Find(Key key) const;

 private:
  static void StopAndClear(std::list<AudioPlayInfo>& infos);

  std::unordered_map<Key, std::list<AudioPlayInfo>> _dict;
};

}  // namespace Velmorant::Core::Audio

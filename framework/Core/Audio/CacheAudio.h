#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "framework/Core/Audio/ClipInfo.h"

namespace Velmorant::Core::Audio {

// Sound clips by resource path. Before a new clip would fill the cache to its auto-clear
// condition, the cache shrinks to its target count by priority.
class CacheAudio {
 public:
  static constexpr int32_t kMinAutoClearCondition = 16;
  static constexpr int32_t kMinAutoClearTargetCount = 8;

  // The limits are at least 16 and 8.
  CacheAudio(int32_t autoClearCondition, int32_t autoClearTargetCount);

  int32_t AutoClearCondition() const { return _autoClearCondition; }
  int32_t AutoClearTargetCount() const { return _autoClearTargetCount; }
  int32_t Count() const { return static_cast<int32_t>(_dict.size()); }
  bool Contains(const std::string& path) const { return _dict.contains(path); }

  // Puts the clip at `path` in the cache (with `preload`, its audio data loaded). False, with a
  // warning, when there is no clip there.
  bool Cache(const std::string& path, bool preload);
  // Caches the clip and returns its entry, or null (logged). The entry lives until the cache
  // shrinks or is cleared.
  ClipInfo* GetClipInfo(const std::string& path, bool preload);
  // The entry of a cached path, or null; loads nothing.
  ClipInfo* Find(const std::string& path);

  // Shrinks to `targetRemaingCount` entries: the entries whose chain holds a playing source come
  // first, then the most started, ties in the order they were cached; entries are forgotten from
  // the end of that order, stopping at the first one in use.
  void ClearAudio_BasedOnPriority(int32_t targetRemaingCount);
  // Finalises every entry and empties the cache.
  void ClearAudio_All();

 private:
  struct Entry {
    ClipInfo info;
    uint64_t order;  // when it was cached
  };

  std::unordered_map<std::string, Entry> _dict;
  int32_t _autoClearCondition;
  int32_t _autoClearTargetCount;
  uint64_t _nextOrder = 0;
};

}  // namespace Velmorant::Core::Audio

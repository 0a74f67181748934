/*
 * Keeps loaded clips by path and makes room before inserting a new one. GetClipInfo goes through
 * Cache, which loads on a miss, and then looks the entry up again. Shrinking ranks entries by use,
 * start count and age, and forgets from the bottom; a full clear also unloads the audio data.
 */
#include "framework/Core/Audio/CacheAudio.h"

#include <algorithm>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Runtime.h"

namespace Velmorant::Core::Audio {

namespace {

void Warning(std::string message) {
  engine::Runtime::Current().GetLog().Warning(std::move(message));
}

}  // namespace

CacheAudio::CacheAudio(int32_t autoClearCondition, int32_t autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, kMinAutoClearCondition)),
      _autoClearTargetCount(std::max(autoClearTargetCount, kMinAutoClearTargetCount)) {}

bool CacheAudio::Cache(const std::string& path, bool preload) {
  if (ClipInfo* cached = Find(path)) {
    if (preload && cached->Clip()) cached->Clip()->LoadAudioData();
    return true;
  }
  std::shared_ptr<const engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(path);
  if (!clip) {
    Warning("[CacheAudio - OnPreloadAudio] Clip(" + path + ") is null !");
    return false;
  }
  if (preload) clip->LoadAudioData();
  // With the minimum limits 16 and 8, a new clip arriving at 15 entries first shrinks the cache to
  // 7, so it ends at 8. Loading comes earlier, so a failed load evicts nothing.
  if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
  _dict.emplace(path, Entry{ClipInfo(path, std::move(clip)), _nextOrder++});
  return true;
}

ClipInfo* CacheAudio::GetClipInfo(const std::string& path, bool preload) {
  if (!Cache(path, preload)) {
    Warning("[CacheAudio - GetClipInfo] Clip(" + path + ") is null !");
    return nullptr;
  }
  return Find(path);
}

ClipInfo* CacheAudio::Find(const std::string& path) {
  const auto found = _dict.find(path);
  return found != _dict.end() ? &found->second.info : nullptr;
}

void CacheAudio::ClearAudio_BasedOnPriority(int32_t targetRemaingCount) {
  if (Count() <= targetRemaingCount) return;
  struct Ranked {
    const std::string* path;
    bool inUse;
    uint32_t priority;
    uint64_t order;
  };
  std::vector<Ranked> ranked;
  ranked.reserve(_dict.size());
  for (auto& [path, entry] : _dict) {
    // HasValidChain prunes the chain before answering, so sources that have stopped do not protect
    // the entry.
    ranked.push_back({&path, entry.info.HasValidChain(), entry.info.Priority(), entry.order});
  }
  std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    if (a.inUse != b.inUse) return a.inUse;
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.order < b.order;
  });
  std::vector<std::string> removed;
  for (auto at = ranked.rbegin(); at != ranked.rend(); ++at) {
    // Entries in use sort to the front, so the first one met from the back means that only used
    // entries remain; the cache may then stay above the target.
    if (Count() - static_cast<int32_t>(removed.size()) <= targetRemaingCount || at->inUse) break;
    // The path is copied because the pointer refers to the key inside the map node that the erase
    // destroys.
    removed.push_back(*at->path);
  }
  // Only forgotten: a source still holding the clip keeps it.
  for (const std::string& path : removed) _dict.erase(path);
}

void CacheAudio::ClearAudio_All() {
  for (auto& [path, entry] : _dict) entry.info.Finalized();
  _dict.clear();
}

}  // namespace Velmorant::Core::Audio

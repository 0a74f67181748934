/*
 * Holds update requests in arrival order until the test answers them, one per CompleteRemoteConfig
 * call. The values change only when the posted answer runs, so GetValue reads the old ones until
 * then.
 */
#include "sdk/liveops/ScriptedLiveOpsAnalytics.h"

#include <functional>
#include <memory>
#include <utility>

namespace sdk {

bool ScriptedLiveOpsAnalytics::CompleteRemoteConfig(Values values) {
  if (_pendingUpdates.empty()) return false;
  auto apply = [held = _values, values = std::move(values), completion = std::move(_pendingUpdates.front())] {
    bool changed = false;
    for (const auto& [key, value] : values) {
      // Keys missing from the answer keep their value. With a=1 held, an answer of a=1, b=2 counts
      // as changed because b is new; a=1 alone does not.
      auto [it, inserted] = held->try_emplace(key, value);
      if (inserted) {
        changed = true;
      } else if (it->second != value) {
        it->second = value;
        changed = true;
      }
    }
    if (completion) completion(changed);
  };
  _pendingUpdates.pop_front();
  PostCompletion(std::function<void()>(std::move(apply)));
  return true;
}

void ScriptedLiveOpsAnalytics::UpdateRemoteConfig(RemoteConfigCompletion completion) {
  Record("UpdateRemoteConfig");
  _pendingUpdates.push_back(std::move(completion));
}

std::string ScriptedLiveOpsAnalytics::GetValue(const std::string& key, const std::string& fallback) const {
  auto it = _values->find(key);
  return it == _values->end() ? fallback : it->second;
}

}  // namespace sdk

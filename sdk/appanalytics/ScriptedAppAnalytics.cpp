/*
 * Holds dependency completions under a mutex until a test supplies their result.
 */
#include "sdk/appanalytics/ScriptedAppAnalytics.h"

#include <utility>

namespace sdk {

bool ScriptedAppAnalytics::CompleteDependencyCheck(DependencyStatus status) {
  std::vector<DependencyCompletion> checks;
  {
    std::lock_guard lock(_mutex);
    // Taking the whole list under the lock lets posting run outside it; later checks wait for the
    // next call.
    checks.swap(_pendingChecks);
  }
  for (auto& check : checks) PostCompletion(std::move(check), status);
  return !checks.empty();
}

void ScriptedAppAnalytics::CheckDependencies(DependencyCompletion completion) {
  Record("CheckDependencies");
  std::lock_guard lock(_mutex);
  _pendingChecks.push_back(std::move(completion));
}

}  // namespace sdk

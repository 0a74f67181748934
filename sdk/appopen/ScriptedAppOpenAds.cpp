/*
 * Queues load completions in call order and posts one for each result the test supplies.
 */
#include "sdk/appopen/ScriptedAppOpenAds.h"

#include <utility>

namespace sdk {

bool ScriptedAppOpenAds::CompleteLoad(const AppOpenLoadResult& result) {
  if (_pendingLoads.empty()) return false;
  // The callback is moved out before its entry is popped, so the next call answers the next load.
  PostCompletion(std::move(_pendingLoads.front()), result);
  _pendingLoads.pop_front();
  return true;
}

AppOpenAdRequest ScriptedAppOpenAds::BuildRequest() {
  Record("BuildRequest");
  return {};
}

void ScriptedAppOpenAds::Load(const std::string& unit, const AppOpenAdRequest& request,
                              LoadCompletion completion) {
  Record("Load", unit, request);
  _pendingLoads.push_back(std::move(completion));
}

}  // namespace sdk

#pragma once

#include <deque>

#include "sdk/appopen/IAppOpenAds.h"
#include "sdk/core/ScriptedPort.h"

namespace sdk {

// Test double of the app-open service. Loads wait until the test answers them, oldest first.
class ScriptedAppOpenAds final : public IAppOpenAds, public ScriptedPort<IAppOpenAdsListener> {
 public:
  using ScriptedPort::ScriptedPort;

  // Answers the oldest waiting load at the next drain; false when no load waits.
  bool CompleteLoad(const AppOpenLoadResult& result);
  size_t PendingLoadCount() const { return _pendingLoads.size(); }

  void SetListener(IAppOpenAdsListener* listener) override { SetNoticeListener(listener); }

  AppOpenAdRequest BuildRequest() override;
  void Load(const std::string& unit, const AppOpenAdRequest& request, LoadCompletion completion) override;
  void Show(AppOpenAdId ad) override { Record("Show", ad); }

 private:
  std::deque<LoadCompletion> _pendingLoads;
};

}  // namespace sdk

#pragma once

#include <filesystem>

#include "engine/core/MainThreadQueue.h"
#include "sdk/appopen/IAppOpenAds.h"
#include "sdk/core/EventLog.h"
#include "sdk/core/NoticeChannel.h"

namespace sdk {

// The app-open service with no ad to offer: every load completes with kNoFillMessage, and a show
// of an id it never gave out fails to show.
class OfflineAppOpenAds final : public IAppOpenAds {
 public:
  static constexpr const char* kNoFillMessage = "no ad to offer";

  OfflineAppOpenAds(engine::MainThreadQueue& queue, std::filesystem::path logPath);

  void SetListener(IAppOpenAdsListener* listener) override { _notices.SetListener(listener); }

  AppOpenAdRequest BuildRequest() override { return {}; }
  void Load(const std::string& unit, const AppOpenAdRequest& request, LoadCompletion completion) override;
  void Show(AppOpenAdId ad) override;

 private:
  engine::MainThreadQueue& _queue;
  NoticeChannel<IAppOpenAdsListener> _notices;
  EventLog _log;
};

}  // namespace sdk

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/Ads/IAppOpenAdapter.h"
#include "framework/Util/LogClassPrinter.h"
#include "sdk/appopen/IAppOpenAdsListener.h"

namespace Velmorant::Ads::AppOpenAdapter {

// App-open ads over the app-open ad service: keeps at most one loaded ad, shows it once, reloads
// after every show and reports the ad's paid revenue to attribution. It acts only on the notices
// of the ad it showed.
class AppOpenSdkAdapter final : public IAppOpenAdapter,
                                public sdk::IAppOpenAdsListener,
                                public std::enable_shared_from_this<AppOpenSdkAdapter> {
 public:
  static constexpr const char* kPlacement = "APP_OPEN";
  static constexpr float kMicrosPerUnit = 1000000.0f;

  static std::shared_ptr<AppOpenSdkAdapter> Create();
  ~AppOpenSdkAdapter() override;

  bool IsAdAvailable() override { return _appOpenAd != 0; }
  bool IsShowingAd() override { return _isShowingAd; }
  void LoadAd() override;
  void ShowAdIfAvailable() override;

  // The notices of the shown ad.
  void OnAdClosed(sdk::AppOpenAdId ad) override;
  void OnAdFailedToShow(sdk::AppOpenAdId ad, const std::string& message) override;
  void OnAdOpened(sdk::AppOpenAdId ad) override;
  void OnAdImpressionRecorded(sdk::AppOpenAdId ad) override;
  void OnAdPaid(sdk::AppOpenAdId ad, const std::optional<sdk::AdValue>& value) override;

 private:
  AppOpenSdkAdapter();
  static const std::string& AD_UNIT_ID();
  bool IsShownAd(sdk::AppOpenAdId ad) const { return ad != 0 && ad == _shownAd; }

  sdk::AppOpenAdId _appOpenAd = 0;  // loaded and not shown yet; 0 is none
  sdk::AppOpenAdId _shownAd = 0;    // the ad whose notices this adapter takes
  bool _isShowingAd = false;
  bool _listening = false;
  Util::LogClassPrinter _logPrinter;
};

}  // namespace Velmorant::Ads::AppOpenAdapter

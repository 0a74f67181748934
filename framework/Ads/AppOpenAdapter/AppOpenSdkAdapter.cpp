/*
 * Loads one app-open ad at a time, shows it on request and loads the next once it has closed or
 * failed to show. LoadAd stores the ad id when its callback reports success; ShowAdIfAvailable
 * registers the adapter as listener and remembers which ad it showed. The notices that follow are
 * dropped unless IsShownAd accepts their id. Paid notices are turned into a revenue record for the
 * attribution port.
 */
#include "framework/Ads/AppOpenAdapter/AppOpenSdkAdapter.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/AppPorts.h"
#include "framework/Util/FuncLogPrinter.h"
#include "sdk/attribution/AttributionRecords.h"

namespace Velmorant::Ads::AppOpenAdapter {

namespace {

sdk::IAppOpenAds& Sdk() {
  return Core::AppPorts::AppOpenAds();
}

}  // namespace

AppOpenSdkAdapter::AppOpenSdkAdapter() : _logPrinter("AppOpenSdkAdapter", "#8b4513") {}

// The adapter must be owned by a shared_ptr, because LoadAd calls weak_from_this. The constructor
// is called with new, since std::make_shared could not reach a non-public one.
std::shared_ptr<AppOpenSdkAdapter> AppOpenSdkAdapter::Create() {
  return std::shared_ptr<AppOpenSdkAdapter>(new AppOpenSdkAdapter());
}

AppOpenSdkAdapter::~AppOpenSdkAdapter() {
  // The listener is set on the first show, so an adapter that never showed an ad has nothing to
  // detach.
  if (_listening && engine::Runtime::TryCurrent()) Sdk().SetListener(nullptr);
}

const std::string& AppOpenSdkAdapter::AD_UNIT_ID() {
  return BuildTools::BuildSetting::APPOPEN_AD_ID();
}

void AppOpenSdkAdapter::LoadAd() {
  Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("LoadAd");
  log.Begin();
  sdk::IAppOpenAds& ads = Sdk();
  const sdk::AppOpenAdRequest request = ads.BuildRequest();
  log.Call("IAppOpenAds.Load");
  // A load may finish after the adapter is gone. The weak pointer does not keep it alive, and the
  // callback then returns without touching it; a successful lock holds it for the length of the
  // callback.
  std::weak_ptr<AppOpenSdkAdapter> weak = weak_from_this();
  ads.Load(AD_UNIT_ID(), request, [weak](const sdk::AppOpenLoadResult& result) {
    const std::shared_ptr<AppOpenSdkAdapter> self = weak.lock();
    if (!self) return;
    Util::FuncLogPrinter& log = self->_logPrinter.GetFuncPrinter("LoadAd");
    log.Callback("IAppOpenAds.Load", std::string("result: ") + (result.Succeeded() ? "True" : "False"));
    if (!result.Succeeded()) {
      log.Stop("Failed to load ad. reason: " + result.ErrorMessage);
      return;
    }
    // Stored on success alone; a failed load leaves the id as it was.
    self->_appOpenAd = result.Ad;
    log.End();
  });
}

void AppOpenSdkAdapter::ShowAdIfAvailable() {
  Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("ShowAdIfAvailable");
  log.Begin();
  if (!IsAdAvailable()) {
    log.Stop("is not ad available");
    return;
  }
  if (_isShowingAd) {
    log.Stop("Is showing ad");
    return;
  }
  sdk::IAppOpenAds& ads = Sdk();
  // Kept apart from _appOpenAd, which is cleared when the ad closes, so that later notices can
  // still be matched to the ad that was shown.
  _shownAd = _appOpenAd;
  // Registered before Show, so that notices sent during the call are received.
  ads.SetListener(this);
  _listening = true;
  ads.Show(_shownAd);
  log.End();
}

void AppOpenSdkAdapter::OnAdClosed(sdk::AppOpenAdId ad) {
  if (!IsShownAd(ad)) return;
  Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("OnAdClosed");
  log.Begin();
  // The used ad is forgotten before the next load. If that load fails, the old id is not offered
  // again.
  _appOpenAd = 0;
  _isShowingAd = false;
  LoadAd();
  log.End();
}

void AppOpenSdkAdapter::OnAdFailedToShow(sdk::AppOpenAdId ad, const std::string& message) {
  if (!IsShownAd(ad)) return;
  Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("OnAdFailedToShow");
  log.Begin();
  log.Log("reason: " + (message.empty() ? std::string("unknown") : message));
  _appOpenAd = 0;
  // A show that failed after the ad opened would otherwise leave the adapter showing for good.
  _isShowingAd = false;
  LoadAd();
  log.End();
}

void AppOpenSdkAdapter::OnAdOpened(sdk::AppOpenAdId ad) {
  if (!IsShownAd(ad)) return;
  Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("OnAdOpened");
  log.Begin();
  _isShowingAd = true;
  log.End();
}

void AppOpenSdkAdapter::OnAdImpressionRecorded(sdk::AppOpenAdId ad) {
  if (!IsShownAd(ad)) return;
  Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("OnAdImpressionRecorded");
  log.Begin();
  log.End();
}

void AppOpenSdkAdapter::OnAdPaid(sdk::AppOpenAdId ad, const std::optional<sdk::AdValue>& value) {
  if (!IsShownAd(ad)) return;
  Util::FuncLogPrinter& log = _logPrinter.GetFuncPrinter("OnAdPaid");
  log.Begin();
  // A notice without a value is logged and sends no revenue record.
  if (!value) {
    log.Error("value is null");
    return;
  }
  const std::string currency = value->CurrencyCode.empty() ? std::string("unknown") : value->CurrencyCode;
  log.Log("currency: " + currency + ",  value: " + std::to_string(value->ValueMicros));
  sdk::AttributionAdRevenue revenue;
  revenue.Source = BuildTools::BuildSetting::APPOPEN_REVENUE_SOURCE();
  // The cast keeps the division in floating point, so amounts below one unit are not cut to zero:
  // with a million micros to the unit, 2500 gives 0.0025.
  revenue.Revenue = static_cast<float>(value->ValueMicros) / kMicrosPerUnit;
  // The record carries the code as delivered, even if empty; the word unknown is used for the log
  // alone.
  revenue.Currency = value->CurrencyCode;
  revenue.Network = BuildTools::BuildSetting::APPOPEN_REVENUE_SOURCE();
  revenue.Placement = kPlacement;
  Core::AppPorts::Attribution().TrackAdRevenue(revenue);
  log.End();
}

}  // namespace Velmorant::Ads::AppOpenAdapter

/*
 * Answers the mediation interface without any ads, mostly by recording the call in the event log.
 * Three calls also post a notice: Initialize and the two full-screen shows. Notices go through the
 * channel built on the main-thread queue, so the caller gets control back before its listener
 * hears the outcome. The readiness queries return false and leave no record.
 */
#include "sdk/ads/OfflineAdMediation.h"

#include <utility>

namespace sdk {
namespace {

// Shared by both failing shows, so a listener sees the same code, -1, and message for either kind
// of ad.
AdError NotReady() {
  return AdError{OfflineAdMediation::kNotReadyCode, "no ad ready"};
}

}  // namespace

OfflineAdMediation::OfflineAdMediation(engine::MainThreadQueue& queue, std::filesystem::path logPath)
    : _notices(queue), _log(std::move(logPath), "ads") {}

// The key is configuration and never written to the log.
void OfflineAdMediation::SetSdkKey(const std::string& /*key*/) {
  _log.Record("SetSdkKey");
}

void OfflineAdMediation::Initialize() {
  _log.Record("Initialize");
  // The listener arrives as an argument when the notice is delivered, so nothing here has to hold
  // or check a listener pointer.
  _notices.Post([](IAdMediationListener& listener) { listener.OnSdkInitialized(); });
}

void OfflineAdMediation::SetVerboseLogging(bool enabled) {
  _log.Record("SetVerboseLogging", enabled);
}
// The privacy choices are only logged; they change no later answer, as there is no ad to choose.
void OfflineAdMediation::SetUserConsent(bool consent) {
  _log.Record("SetUserConsent", consent);
}
void OfflineAdMediation::SetAgeRestrictedUser(bool restricted) {
  _log.Record("SetAgeRestrictedUser", restricted);
}
void OfflineAdMediation::SetDoNotSell(bool doNotSell) {
  _log.Record("SetDoNotSell", doNotSell);
}
void OfflineAdMediation::ShowMediationDebugger() {
  _log.Record("ShowMediationDebugger");
}

// A caller gets neither the loaded nor the load-failed notice, so it must not block its progress
// on one.
void OfflineAdMediation::LoadInterstitial(const std::string& unit) {
  _log.Record("LoadInterstitial", unit);
}
// False even after a load. The query is not logged, so polling it every frame does not fill the
// log.
bool OfflineAdMediation::IsInterstitialReady(const std::string& /*unit*/) {
  return false;
}
void OfflineAdMediation::ShowInterstitial(const std::string& unit, const std::string& placement) {
  _log.Record("ShowInterstitial", unit, placement);
  // The unit is captured by copy because the lambda runs after this call has returned, when the
  // caller's string may be gone. The placement is logged but not carried by the notice.
  _notices.Post(
      [unit](IAdMediationListener& listener) { listener.OnInterstitialDisplayFailed(unit, NotReady()); });
}

void OfflineAdMediation::LoadRewardedAd(const std::string& unit) {
  _log.Record("LoadRewardedAd", unit);
}
bool OfflineAdMediation::IsRewardedAdReady(const std::string& /*unit*/) {
  return false;
}
// Display failure is the only notice sent: no displayed, hidden or reward notice follows, so a
// listener must resume from the failure itself.
void OfflineAdMediation::ShowRewardedAd(const std::string& unit, const std::string& placement) {
  _log.Record("ShowRewardedAd", unit, placement);
  _notices.Post(
      [unit](IAdMediationListener& listener) { listener.OnRewardedAdDisplayFailed(unit, NotReady()); });
}

// No banner or rectangle state is kept, so the calls that follow are accepted in any order;
// showing a banner that was never created only adds a record.
void OfflineAdMediation::CreateBanner(const std::string& unit, AdViewPosition position) {
  _log.Record("CreateBanner", unit, position);
}
void OfflineAdMediation::SetBannerBackgroundColor(const std::string& unit, AdColor color) {
  _log.Record("SetBannerBackgroundColor", unit, color);
}
void OfflineAdMediation::ShowBanner(const std::string& unit) {
  _log.Record("ShowBanner", unit);
}
void OfflineAdMediation::HideBanner(const std::string& unit) {
  _log.Record("HideBanner", unit);
}
void OfflineAdMediation::DestroyBanner(const std::string& unit) {
  _log.Record("DestroyBanner", unit);
}

void OfflineAdMediation::CreateMediumRectangle(const std::string& unit, AdViewPosition position) {
  _log.Record("CreateMediumRectangle", unit, position);
}
void OfflineAdMediation::LoadMediumRectangle(const std::string& unit) {
  _log.Record("LoadMediumRectangle", unit);
}
void OfflineAdMediation::ShowMediumRectangle(const std::string& unit) {
  _log.Record("ShowMediumRectangle", unit);
}
void OfflineAdMediation::HideMediumRectangle(const std::string& unit) {
  _log.Record("HideMediumRectangle", unit);
}

}  // namespace sdk

/*
 * Lets a test play the ad service by hand. Code under test calls the interface, and those calls
 * become records through the port base; the test uses the port side to fire notices and the
 * setters to decide readiness. Nothing links the two by itself: loading makes no unit ready, and
 * showing does not use one up.
 */
#pragma once

#include <set>
#include <string>

#include "sdk/ads/IAdMediation.h"
#include "sdk/core/ScriptedPort.h"

namespace sdk {

// Test double of the mediation service: records every call, answers IsReady from the flags the
// test sets, and delivers the notices the test fires (Fire(&IAdMediationListener::On..., ...)).
class ScriptedAdMediation final : public IAdMediation, public ScriptedPort<IAdMediationListener> {
 public:
  using ScriptedPort::ScriptedPort;

  // Public, so a test can name the argument it expects in the record instead of repeating the
  // literal.
  static constexpr const char* kSecretMask = "***";

  // Called by the test, so not recorded. The flag holds until the test changes it, even across a
  // ShowInterstitial.
  void SetInterstitialReady(const std::string& unit, bool ready);
  void SetRewardedAdReady(const std::string& unit, bool ready);

  // The one override that leaves no record of its own; it only hands the listener to the port that
  // delivers the notices.
  void SetListener(IAdMediationListener* listener) override { SetNoticeListener(listener); }

  // The key is a secret: the call is recorded with a fixed mask in its place.
  void SetSdkKey(const std::string& /*key*/) override { Record("SetSdkKey", kSecretMask); }
  // Sends no OnSdkInitialized; the test must fire it if the code under test waits for it.
  void Initialize() override { Record("Initialize"); }
  void SetVerboseLogging(bool enabled) override { Record("SetVerboseLogging", enabled); }
  void SetUserConsent(bool consent) override { Record("SetUserConsent", consent); }
  void SetAgeRestrictedUser(bool restricted) override { Record("SetAgeRestrictedUser", restricted); }
  void SetDoNotSell(bool doNotSell) override { Record("SetDoNotSell", doNotSell); }
  void ShowMediationDebugger() override { Record("ShowMediationDebugger"); }

  void LoadInterstitial(const std::string& unit) override { Record("LoadInterstitial", unit); }
  bool IsInterstitialReady(const std::string& unit) override;
  // Recorded whether or not the unit is flagged ready, and no displayed or failed notice follows
  // unless the test fires one.
  void ShowInterstitial(const std::string& unit, const std::string& placement) override {
    Record("ShowInterstitial", unit, placement);
  }

  void LoadRewardedAd(const std::string& unit) override { Record("LoadRewardedAd", unit); }
  bool IsRewardedAdReady(const std::string& unit) override;
  // Grants nothing by itself; a test of the reward path fires OnRewardedAdRewardReceived.
  void ShowRewardedAd(const std::string& unit, const std::string& placement) override {
    Record("ShowRewardedAd", unit, placement);
  }

  void CreateBanner(const std::string& unit, AdViewPosition position) override {
    Record("CreateBanner", unit, position);
  }
  void SetBannerBackgroundColor(const std::string& unit, AdColor color) override {
    Record("SetBannerBackgroundColor", unit, color);
  }
  void ShowBanner(const std::string& unit) override { Record("ShowBanner", unit); }
  void HideBanner(const std::string& unit) override { Record("HideBanner", unit); }
  void DestroyBanner(const std::string& unit) override { Record("DestroyBanner", unit); }

  // The position is recorded after the unit, the same argument order as in CreateBanner.
  void CreateMediumRectangle(const std::string& unit, AdViewPosition position) override {
    Record("CreateMediumRectangle", unit, position);
  }
  void LoadMediumRectangle(const std::string& unit) override { Record("LoadMediumRectangle", unit); }
  void ShowMediumRectangle(const std::string& unit) override { Record("ShowMediumRectangle", unit); }
  void HideMediumRectangle(const std::string& unit) override { Record("HideMediumRectangle", unit); }

 private:
  // Both sets start empty, so no ad is ready at first. They are separate, so one unit id can be
  // ready as a rewarded ad and not as an interstitial.
  std::set<std::string> _readyInterstitials;
  std::set<std::string> _readyRewardedAds;
};

}  // namespace sdk

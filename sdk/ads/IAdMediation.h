/*
 * Separates code that asks for ads from the service that supplies them, with calls going in
 * through this interface and outcomes coming back through the listener. Ads are addressed by unit
 * id, so the id used to load or create one is used again to query or show it.
 */
#pragma once

#include <string>

#include "sdk/ads/AdRecords.h"
#include "sdk/ads/IAdMediationListener.h"

namespace sdk {

// The ad-mediation service: interstitial, rewarded, banner and medium-rectangle ads by ad unit id.
// Results come back only as notices to the listener, at the next frame.
class IAdMediation {
 public:
  // Virtual, so an implementation can be deleted through a pointer to this interface.
  virtual ~IAdMediation() = default;

  virtual void SetListener(IAdMediationListener* listener) = 0;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual void SetVerboseLogging(bool enabled) = 0;
  virtual void SetUserConsent(bool consent) = 0;
  virtual void SetAgeRestrictedUser(bool restricted) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void ShowMediationDebugger() = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  // Readiness is answered directly by the return value, unlike loading and showing, which return
  // nothing and report through the listener.
  virtual bool IsInterstitialReady(const std::string& unit) = 0;
  virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) = 0;
  virtual void ShowRewardedAd(const std::string& unit, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& unit, AdViewPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, AdColor color) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;
  virtual void DestroyBanner(const std::string& unit) = 0;

  // Unlike banners, medium rectangles have an explicit load call, but no background colour or
  // destroy call.
  virtual void CreateMediumRectangle(const std::string& unit, AdViewPosition position) = 0;
  virtual void LoadMediumRectangle(const std::string& unit) = 0;
  virtual void ShowMediumRectangle(const std::string& unit) = 0;
  virtual void HideMediumRectangle(const std::string& unit) = 0;
};

}  // namespace sdk

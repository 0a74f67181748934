#pragma once

#include <string>

#include "sdk/ads/AdRecords.h"

namespace sdk {

// The notices of the ad-mediation service, each carrying the ad unit id it concerns. They arrive on
// the main thread at the start of a frame, never inside a call to the service. Every notice has an
// empty default so a listener overrides only what it handles.
class IAdMediationListener {
 public:
  virtual ~IAdMediationListener() = default;

  virtual void OnSdkInitialized() {}

  virtual void OnInterstitialLoaded(const std::string& /*unit*/) {}
  virtual void OnInterstitialLoadFailed(const std::string& /*unit*/, const AdError& /*error*/) {}
  virtual void OnInterstitialDisplayFailed(const std::string& /*unit*/, const AdError& /*error*/) {}
  virtual void OnInterstitialDisplayed(const std::string& /*unit*/) {}
  virtual void OnInterstitialClicked(const std::string& /*unit*/) {}
  virtual void OnInterstitialHidden(const std::string& /*unit*/) {}
  virtual void OnInterstitialRevenuePaid(const std::string& /*unit*/, const AdRevenueInfo& /*info*/) {}

  virtual void OnRewardedAdLoaded(const std::string& /*unit*/) {}
  virtual void OnRewardedAdLoadFailed(const std::string& /*unit*/, const AdError& /*error*/) {}
  virtual void OnRewardedAdDisplayFailed(const std::string& /*unit*/, const AdError& /*error*/) {}
  virtual void OnRewardedAdDisplayed(const std::string& /*unit*/) {}
  virtual void OnRewardedAdClicked(const std::string& /*unit*/) {}
  virtual void OnRewardedAdHidden(const std::string& /*unit*/) {}
  virtual void OnRewardedAdRevenuePaid(const std::string& /*unit*/, const AdRevenueInfo& /*info*/) {}
  virtual void OnRewardedAdRewardReceived(const std::string& /*unit*/, const AdReward& /*reward*/) {}

  virtual void OnBannerLoaded(const std::string& /*unit*/) {}
  virtual void OnBannerLoadFailed(const std::string& /*unit*/, const AdError& /*error*/) {}
  virtual void OnBannerClicked(const std::string& /*unit*/) {}
  virtual void OnBannerRevenuePaid(const std::string& /*unit*/, const AdRevenueInfo& /*info*/) {}

  virtual void OnMediumRectangleLoaded(const std::string& /*unit*/) {}
  virtual void OnMediumRectangleLoadFailed(const std::string& /*unit*/, const AdError& /*error*/) {}
  virtual void OnMediumRectangleClicked(const std::string& /*unit*/) {}
  virtual void OnMediumRectangleRevenuePaid(const std::string& /*unit*/, const AdRevenueInfo& /*info*/) {}
  virtual void OnMediumRectangleExpanded(const std::string& /*unit*/) {}
  virtual void OnMediumRectangleCollapsed(const std::string& /*unit*/) {}
};

}  // namespace sdk

#pragma once

#include <string>

namespace sdk {

// Build settings of the ad-mediation service. The key and unit ids are configuration of a build and
// stay empty in the repository; an empty unit id switches that ad kind off.
struct AdMediationSettings {
  std::string SdkKey;
  std::string InterstitialAdUnitId;
  std::string RewardedAdUnitId;
  std::string BannerAdUnitId;
  std::string MediumRectangleAdUnitId;
  bool UserConsent = true;
  bool AgeRestrictedUser = false;
  bool DoNotSell = false;
};

}  // namespace sdk

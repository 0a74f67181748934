#pragma once

#include <functional>
#include <string>

#include "framework/Ads/AdManagerTypes.h"

namespace Velmorant::Ads {

// An ad adapter: the ad manager's one way to an ad SDK. Each show request's callback is called
// exactly once, except after HideInterstitial, which forgets it.
class IAdapter {
 public:
  virtual ~IAdapter() = default;

  virtual void OnApplicationPause(bool pauseStatus) = 0;
  virtual void Init() = 0;
  virtual void LoadBanner(BannerPosiiton position) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void LoadInterstitial() = 0;
  // The callback gets true when an interstitial was shown and closed.
  virtual void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                                bool waitUntilLoaded, float timeOut) = 0;
  // Forgets the pending interstitial request without reporting it.
  virtual void HideInterstitial() = 0;
  // Ends the pending interstitial request, reporting false.
  virtual void CancelInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual bool IsRewardedVideoReady() = 0;
  virtual void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                 bool waitUntilLoaded, float timeOut) = 0;
  virtual bool IsMRECReady() = 0;
  virtual void ShowMREC() = 0;
  virtual void HideMREC() = 0;
};

}  // namespace Velmorant::Ads

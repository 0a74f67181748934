#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "framework/Ads/IAdapter.h"

namespace Velmorant::Ads::Adapter {

// An adapter for runs without an ad SDK: every full-screen ad is ready and completes one second
// after it is asked for (the wait runs on the app object); banners and medium rectangles do nothing.
class EditorAdapter final : public IAdapter {
 public:
  static constexpr float kShowSeconds = 1.0f;

  void OnApplicationPause(bool) override {}
  void Init() override {}
  void LoadBanner(BannerPosiiton) override {}
  void HideBanner() override {}
  void ShowBanner() override {}
  void LoadInterstitial() override {}
  // After one second: callback(true). Placement, wait flag and time-out are not used.
  void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                        bool waitUntilLoaded, float timeOut) override;
  void HideInterstitial() override {}
  void CancelInterstitial() override {}
  bool IsInterstitialReady() override { return true; }
  bool IsRewardedVideoReady() override { return true; }
  // After one second: the user's last ad time becomes now and callback(REWARED).
  void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                         bool waitUntilLoaded, float timeOut) override;
  bool IsMRECReady() override { return false; }
  void ShowMREC() override {}
  void HideMREC() override {}

 private:
  static engine::Routine Interstitial(std::function<void(bool)> callback);
  static engine::Routine Rewarded(std::function<void(Code)> callback);
};

}  // namespace Velmorant::Ads::Adapter

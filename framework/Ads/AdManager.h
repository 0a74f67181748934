#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/services/time/DateTime.h"
#include "framework/Ads/AdManagerTypes.h"
#include "framework/Ads/IAdapter.h"

namespace Velmorant::Ads {

// The single entry to full-screen, banner and medium-rectangle ads: it owns the ad adapter, paces
// interstitials by remote configuration and hands each show result to its caller from its
// per-frame step, one frame or more after the adapter finished: rewarded results before
// interstitial results, at most one of each per frame, results that fall due together in order.
// Every request gets exactly one result; a new request never replaces a pending one.
class AdManager final : public engine::Behaviour {
 public:
  using Code = Ads::Code;
  using BannerPosiiton = Ads::BannerPosiiton;

  static constexpr const char* kFirstInterstitialKey = "qv_am_is_ifi";
  static constexpr float kInterstitialWaitSeconds = 5.0f;
  static constexpr double kMinimumIntervalSeconds = 5.0;

  // Creates the manager with the mediation adapter once, then calls `done` when given.
  static void Init(const std::function<void()>& done);
  // As Init, with the given adapter: for runs without an ad SDK.
  static void InitWith(std::unique_ptr<IAdapter> adapter, const std::function<void()>& done);

  static AdManager* singleton();
  static bool Enable();
  // The switch of the app's pause interstitial; off, and nothing in the game turns it on.
  static bool EnablePauseAd();
  static void SetEnablePauseAd(bool enable);
  static bool IsVisibleBanner();
  // The start of the current impression window; none before the first window.
  static std::optional<engine::DateTime> PrevTime();
  static int32_t CurrentAdCounter();

  static bool IsRewardedAdReady();
  static void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                bool waitUntilLoaded, float timeOut);
  static bool IsInterstitialReady();
  static void LoadInterstitial();
  static void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                               bool waitUntilLoaded);
  // The paced request: `callback` runs exactly once, whatever happened.
  static void ShowInterstitialByCondition(std::function<void()> callback, std::string placement);
  // True when the pacing rule allows an interstitial now.
  static bool CheckInterstitial(int32_t stage);
  static bool IsFirstInterstitial();
  static void SetToNotFirstInterstitial();
  static void CancelInterstitial();
  static void HideInterstitial();

  static void LoadBanner(BannerPosiiton position);
  static void ShowBanner();
  static void HideBanner();
  static bool IsMRECReady();
  static void ShowMREC();
  static void HideMREC();

  IAdapter* Adapter() const { return _adapter.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static IAdapter* LiveAdapter();
  static void InvokeCallback_ShowRewardedVideo(const std::function<void(Code)>& callback, Code code);
  static void InvokeCallback_Interstitial(const std::function<void(bool)>& callback, bool result);

  std::unique_ptr<IAdapter> _adapter;
};

}  // namespace Velmorant::Ads

/*
 * Declares one object with two faces: the ad manager calls it through IAdapter, and the SDK
 * reports back through IAdMediationListener. The state falls into groups for interstitial,
 * rewarded, banner and medium rectangle, and a show request and its later notices meet in those
 * fields. Init comes first, since it registers the listener on which the loads and results depend.
 * No lock or atomic guards the fields, so calls and notices are expected not to overlap on
 * different threads.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "framework/Ads/IAdapter.h"
#include "framework/Util/LogClassPrinter.h"
#include "sdk/ads/AdMediationSettings.h"
#include "sdk/ads/IAdMediationListener.h"

namespace Velmorant::Ads::Adapter {

// The ad manager's adapter over the mediation port: it starts the SDK, keeps one interstitial and
// one rewarded ad loaded, retries failed loads, waits a bounded time for an ad not loaded yet,
// turns the notices into one result per show request and reports every load, show, click,
// completion and revenue notice to the ad analytics. Its waits and delays run on the app object.
class MediationAdapter final : public IAdapter, public sdk::IAdMediationListener {
 public:
  // Preference key under which the first debugger start is remembered. Changing it makes
  // development builds open the debugger once more.
  static constexpr const char* kSdkTestKey = "SDK_TEST";
  // Wait before another rewarded load while the previous one has not succeeded.
  static constexpr float kRewardedReloadDelaySeconds = 5.0f;
  // Time between the hidden notice and the result, left for a late reward notice.
  static constexpr float kRewardedDispatchDelaySeconds = 0.5f;
  // Caps the interstitial retry delay at 2 to the power of 6, which is 64 seconds.
  static constexpr int32_t kMaxRetryExponent = 6;

  MediationAdapter();
  ~MediationAdapter() override;
  // Copying is ruled out because the SDK holds a pointer to this object as its listener and the
  // running routines refer to it.
  MediationAdapter(const MediationAdapter&) = delete;
  MediationAdapter& operator=(const MediationAdapter&) = delete;

  // The ad unit id getters return references into _settings, valid as long as the adapter lives.
  // An empty id turns that ad format off.
  const std::string& InterstitialAdUnitId() const { return _settings.InterstitialAdUnitId; }
  const std::string& RewardedAdUnitId() const { return _settings.RewardedAdUnitId; }
  const std::string& BannerAdUnitId() const { return _settings.BannerAdUnitId; }
  const std::string& MRECAdUnitId() const { return _settings.MediumRectangleAdUnitId; }

  // IAdapter
  void OnApplicationPause(bool pauseStatus) override;
  void Init() override;
  void LoadBanner(BannerPosiiton position) override;
  void HideBanner() override;
  void ShowBanner() override;
  void LoadInterstitial() override;
  void ShowInterstitial(std::function<void(bool)> callback, const std::string& interstitialPlacement,
                        bool waitUntilLoaded, float timeOut) override;
  void HideInterstitial() override;
  void CancelInterstitial() override;
  bool IsInterstitialReady() override;
  bool IsRewardedVideoReady() override;
  void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                         bool waitUntilLoaded, float timeOut) override;
  // Both marks are needed: the rectangle must have been created and its loaded notice must have
  // come. ShowMREC and HideMREC do nothing until then.
  bool IsMRECReady() override { return _isInitedMREC && _isLoadedMREC; }
  void ShowMREC() override;
  void HideMREC() override;

  // sdk::IAdMediationListener
  void OnSdkInitialized() override;
  void OnInterstitialLoaded(const std::string& unit) override;
  void OnInterstitialLoadFailed(const std::string& unit, const sdk::AdError& error) override;
  void OnInterstitialDisplayFailed(const std::string& unit, const sdk::AdError& error) override;
  void OnInterstitialDisplayed(const std::string& unit) override;
  void OnInterstitialClicked(const std::string& unit) override;
  void OnInterstitialHidden(const std::string& unit) override;
  void OnInterstitialRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) override;
  void OnRewardedAdLoaded(const std::string& unit) override;
  void OnRewardedAdLoadFailed(const std::string& unit, const sdk::AdError& error) override;
  void OnRewardedAdDisplayFailed(const std::string& unit, const sdk::AdError& error) override;
  void OnRewardedAdDisplayed(const std::string& unit) override;
  void OnRewardedAdClicked(const std::string& unit) override;
  void OnRewardedAdHidden(const std::string& unit) override;
  void OnRewardedAdRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) override;
  void OnRewardedAdRewardReceived(const std::string& unit, const sdk::AdReward& reward) override;
  void OnBannerLoaded(const std::string& unit) override;
  void OnBannerLoadFailed(const std::string& unit, const sdk::AdError& error) override;
  void OnBannerClicked(const std::string& unit) override;
  void OnBannerRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) override;
  void OnMediumRectangleLoaded(const std::string& unit) override;
  void OnMediumRectangleLoadFailed(const std::string& unit, const sdk::AdError& error) override;
  void OnMediumRectangleClicked(const std::string& unit) override;
  void OnMediumRectangleRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) override;
  void OnMediumRectangleExpanded(const std::string& unit) override;
  void OnMediumRectangleCollapsed(const std::string& unit) override;

 private:
  // Steps 1 to 7 of an interstitial request; `rerun` is the pending request run again once its ad
  // loaded, which its own pending mark does not refuse.
  void RunInterstitialRequest(std::function<void(bool)> callback, const std::string& placement,
                              bool waitUntilLoaded, float timeOut, bool rerun);
  // Ends the pending interstitial request with `result`.
  void EndInterstitial(bool result);
  // Ends the pending rewarded request with `code`.
  void EndRewarded(Code code);
  // Called at start-up and again after each rewarded failure or closed ad; it decides by itself
  // whether to load now or later.
  void LoadRewardedVideo();
  void InitMREC();

  // The routines take their times by value, so these live in the coroutine frame and stay valid
  // across the waits.
  engine::Routine InterstitialTimeOut(float timeOut);
  engine::Routine DelayedLoadInterstitial(float delay);
  engine::Routine DelayedLoadRewarded(float delay);
  engine::Routine WaitForRewarded(float timeOut);
  engine::Routine DispatchRewardedVideo();

  sdk::AdMediationSettings _settings;
  Util::LogClassPrinter _logPrinter;
  // Also tells the destructor whether this adapter registered itself as listener.
  bool _isInitialized = false;

  // Kept after a request ends, because failure reports of later loads still use it.
  std::string _interstitialPlacement;
  // True from the acceptance of a request until it ends, both while waiting for a load and while
  // the ad is on screen. It is separate from the callback, which may be empty.
  bool _interstitialShow = false;
  std::function<void(bool)> _interstitialCallback;
  engine::RoutineHandle _interstitialTimeOut;
  engine::RoutineHandle _interstitialRetry;
  // Load failures since the last successful load.
  int32_t _retryAttempt = 0;

  // Doubles as the pending mark for rewarded requests: it blocks interstitial requests and enables
  // pause reports while it is set.
  std::function<void(Code)> _rewardedVideoCallback;
  bool _isRewarded = false;
  std::string _rewardedPlacement;
  // Holds 0 when the next load may start at once, otherwise the wait in seconds.
  float _dealyedLoadTimeRewardedVideo = 0.0f;
  engine::RoutineHandle _rewardedTimeOut;
  engine::RoutineHandle _rewardedLoad;
  engine::RoutineHandle _rewardedDispatch;

  // True only while the create call runs, so a LoadBanner made from within it is turned away.
  bool _bannerProcLoading = false;
  bool _bannerLoaded = false;
  // What the caller wants, kept apart from whether the banner exists; OnBannerLoaded checks it
  // before showing.
  bool _bannerShow = false;
  // A show asked for before creation, carried out at the end of LoadBanner.
  bool _bannerReservedShow = false;
  // TOP applies when ShowBanner is called before any LoadBanner.
  BannerPosiiton _bannerPosition = BannerPosiiton::TOP;

  bool _isInitedMREC = false;
  bool _isLoadedMREC = false;
  bool _isShowingMREC = false;
};

}  // namespace Velmorant::Ads::Adapter

/*
 * Drives interstitial, rewarded, banner and medium-rectangle ads through the mediation port. Init
 * registers the adapter as listener, and the SDK's initialized notice starts the first loads;
 * after that, calls through IAdapter set pending state and SDK notices finish it. A show request
 * parks its callback in a member, and EndInterstitial or EndRewarded takes it out before calling
 * it, so a second end finds nothing to call. Timeouts, retries and delayed loads are coroutines
 * whose handles are members, and a routine that runs to its end clears its own handle. Banner and
 * medium rectangle work on flags alone, without callbacks.
 */
#include "framework/Ads/Adapter/MediationAdapter.h"

#include <cmath>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/services/text/Format.h"
#include "framework/Ads/AdManagerTypes.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/AppPorts.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::Ads::Adapter {

namespace {

using LaunchOps::AnalyticsSender;
using LaunchOps::EErrorFromType;
using LaunchOps::RevenuePaidInfo;

// The port is looked up on each call instead of being stored, so a call needs a current runtime;
// the destructor checks for one first.
sdk::IAdMediation& Sdk() {
  return Core::AppPorts::Mediation();
}

// The fields are passed by position, so their order here must match the RevenuePaidInfo
// constructor.
RevenuePaidInfo ToRevenue(const sdk::AdRevenueInfo& info) {
  return RevenuePaidInfo(info.NetworkName, info.AdUnitId, info.Placement, info.NetworkPlacement,
                         info.RevenueUsd);
}

// Reads the runtime's clock rather than the system clock, so ad times follow whatever clock the
// runtime provides.
engine::DateTime Now() {
  return engine::Runtime::Current().Clock().Now();
}

}  // namespace

// The settings are held by value, so the ad unit ids and consent flags stay as they were when the
// adapter was built.
MediationAdapter::MediationAdapter()
    : _settings(BuildTools::BuildSetting::MediationSettings()), _logPrinter("MediationAdapter", "#afeeee") {}

// Both clean-up steps need a current runtime: the listener is reached through its ports and the
// routines are released through the app. Without one, neither step runs. A pending show callback
// is dropped without being called.
MediationAdapter::~MediationAdapter() {
  // An adapter that never ran Init did not register itself, so it must not clear a listener set by
  // someone else.
  if (_isInitialized && engine::Runtime::TryCurrent()) Sdk().SetListener(nullptr);
  if (!engine::Runtime::TryCurrent()) return;
  // These coroutines are member functions that use this object after each wait, so they must not
  // outlive it. A new RoutineHandle member has to be added to this list.
  for (engine::RoutineHandle* slot :
       {&_interstitialTimeOut, &_interstitialRetry, &_rewardedTimeOut, &_rewardedLoad, &_rewardedDispatch}) {
    Core::App::ReleaseRoutine(*slot);
  }
}

// --- start-up -------------------------------------------------------------------------------

void MediationAdapter::Init() {
  if (_isInitialized) return;
  // Set before the SDK is touched, so an Init call made from within start-up returns at once and
  // the listener is registered a single time.
  _isInitialized = true;
  _logPrinter.Log("Init", "Start the mediation SDK");
  sdk::IAdMediation& mediation = Sdk();
  // The listener goes in before Initialize, because the first loads hang on OnSdkInitialized; a
  // notice sent during Initialize would otherwise be lost.
  mediation.SetListener(this);
  mediation.SetSdkKey(_settings.SdkKey);
  mediation.Initialize();
  if (BuildTools::BuildSetting::IS_DEV()) mediation.SetVerboseLogging(true);
}

void MediationAdapter::OnSdkInitialized() {
  _logPrinter.Log("OnSdkInitialized", "SDK initialized");
  sdk::IAdMediation& mediation = Sdk();
  // The privacy flags are handed over before the loads below, so that the first ad requests are
  // already made under them.
  mediation.SetUserConsent(_settings.UserConsent);
  mediation.SetAgeRestrictedUser(_settings.AgeRestrictedUser);
  mediation.SetDoNotSell(_settings.DoNotSell);
  LoadInterstitial();
  LoadRewardedVideo();
  InitMREC();
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  // In a development build the debugger opens on the first start only: the stored 1 makes the
  // check fail on later starts for as long as the preferences are kept.
  if (BuildTools::BuildSetting::IS_DEV() && preferences.GetInt(kSdkTestKey, 0) == 0) {
    preferences.SetInt(kSdkTestKey, 1);
    mediation.ShowMediationDebugger();
  }
}

void MediationAdapter::OnApplicationPause(bool pauseStatus) {
  // The pause is reported only while a rewarded request with a callback is pending, together with
  // the placement of that request.
  if (_rewardedVideoCallback) AnalyticsSender::OnApplicationPause(pauseStatus, _rewardedPlacement);
}

// --- interstitial ---------------------------------------------------------------------------

void MediationAdapter::LoadInterstitial() {
  _logPrinter.Log("LoadInterstitial", "Begin");
  if (InterstitialAdUnitId().empty()) {
    _logPrinter.Log("LoadInterstitial", "Stop. interstitial ad unit id is null or empty");
    return;
  }
  _logPrinter.Log("LoadInterstitial", "Load " + InterstitialAdUnitId());
  Sdk().LoadInterstitial(InterstitialAdUnitId());
}

// An empty ad unit id gives false without asking the SDK.
bool MediationAdapter::IsInterstitialReady() {
  return !InterstitialAdUnitId().empty() && Sdk().IsInterstitialReady(InterstitialAdUnitId());
}

void MediationAdapter::ShowInterstitial(std::function<void(bool)> callback,
                                        const std::string& interstitialPlacement, bool waitUntilLoaded,
                                        float timeOut) {
  RunInterstitialRequest(std::move(callback), interstitialPlacement, waitUntilLoaded, timeOut, false);
}

// Shows the ad if it is ready, waits for a load if allowed, or else ends with false. A waiting
// request is finished by one of three routes: OnInterstitialLoaded runs it again,
// OnInterstitialLoadFailed ends it, or InterstitialTimeOut ends it.
void MediationAdapter::RunInterstitialRequest(std::function<void(bool)> callback,
                                              const std::string& placement, bool waitUntilLoaded,
                                              float timeOut, bool rerun) {
  // A waiting request that is run again passes through here twice, so its funnel steps 7 to 9 are
  // sent a second time.
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_7_CALLBACK);
  // A refused request gets false through its own callback and leaves the members alone, so the
  // pending request keeps its callback and placement. A pending rewarded request refuses an
  // interstitial as well.
  if (!rerun && (_rewardedVideoCallback || _interstitialShow)) {
    _logPrinter.Log("ShowInterstitial", "Stop. another show is pending. placement: " + placement);
    if (callback) callback(false);
    return;
  }
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_8_ID);
  if (InterstitialAdUnitId().empty()) {
    if (rerun) {
      EndInterstitial(false);
    } else if (callback) {
      callback(false);
    }
    return;
  }
  // On a rerun this stops the timeout of the first pass; otherwise it could end the request with
  // false while the ad is on screen.
  Core::App::ReleaseRoutine(_interstitialTimeOut);
  // On a rerun placement refers to this very member, so the line assigns the string to itself,
  // which std::string allows.
  _interstitialPlacement = placement;
  _interstitialShow = true;
  _interstitialCallback = std::move(callback);
  SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_9_READY);
  if (Sdk().IsInterstitialReady(InterstitialAdUnitId())) {
    SendFunnel(EInterstitialAdsFunnel::ADFN_ISC_10_CALL);
    // The callback is not called here. It waits in the member until OnInterstitialHidden reports
    // true or OnInterstitialDisplayFailed reports false.
    Sdk().ShowInterstitial(InterstitialAdUnitId(), placement);
    return;
  }
  if (waitUntilLoaded) {
    // The timeout is started before the load is asked for, so a loaded or failed notice that comes
    // during LoadInterstitial finds the request fully set up.
    Core::App::SwapRoutine(_interstitialTimeOut, InterstitialTimeOut(timeOut));
    // Without an app object to wait on, the request cannot wait and ends at once.
    if (!_interstitialTimeOut.IsRunning()) {
      EndInterstitial(false);
      return;
    }
    LoadInterstitial();
    return;
  }
  EndInterstitial(false);
}

engine::Routine MediationAdapter::InterstitialTimeOut(float timeOut) {
  co_await engine::WaitForSeconds(timeOut);
  // The handle is cleared first because EndInterstitial releases it, and the routine behind it is
  // this one, still running.
  _interstitialTimeOut = {};
  _logPrinter.Log("InterstitialTimeOut", "Time out. placement: " + _interstitialPlacement);
  EndInterstitial(false);
}

// The pending mark and the callback are cleared before the callback runs, so the callback may
// start a new ShowInterstitial without being refused or having its new state wiped afterwards.
// With no request pending, nothing is called.
void MediationAdapter::EndInterstitial(bool result) {
  Core::App::ReleaseRoutine(_interstitialTimeOut);
  _interstitialShow = false;
  std::function<void(bool)> callback = std::exchange(_interstitialCallback, nullptr);
  if (callback) callback(result);
}

// Forgets the pending request without telling its caller, unlike CancelInterstitial, which reports
// false. No SDK call is made, so an ad already on screen stays there, and its later hidden notice
// finds no callback.
void MediationAdapter::HideInterstitial() {
  Core::App::ReleaseRoutine(_interstitialTimeOut);
  _interstitialShow = false;
  _interstitialCallback = nullptr;
}

void MediationAdapter::CancelInterstitial() {
  EndInterstitial(false);
}

// A load with no request pending just leaves the ad ready for the next show. With one pending, the
// stored callback is moved out, passed through the request and stored again there.
void MediationAdapter::OnInterstitialLoaded(const std::string& unit) {
  _logPrinter.Log("OnInterstitialLoaded", "Interstitial loaded: " + unit);
  _retryAttempt = 0;
  if (_interstitialShow) {
    // Waiting is switched off for the rerun, so if the SDK still says the ad is not ready, the
    // request ends with false instead of waiting a second time. The zero timeout is then unused.
    RunInterstitialRequest(std::exchange(_interstitialCallback, nullptr), _interstitialPlacement, false, 0.0f,
                           true);
  }
}

void MediationAdapter::OnInterstitialLoadFailed(const std::string& /*unit*/, const sdk::AdError& error) {
  _logPrinter.Log("OnInterstitialLoadFailed",
                  engine::Format("code: {0},  message: {1}", error.Code, error.Message));
  // The placement is that of the latest accepted request, since a background load has none of its
  // own; before the first request it is empty.
  AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MediationSdk,
                                                       error.Code, "");
  // The caller is told of the failure now and does not wait for the retry. An ad that the retry
  // loads is kept for a later request.
  if (_interstitialShow) EndInterstitial(false);
  _retryAttempt += 1;
  // The delay doubles with each failure in a row and stops growing at the sixth: 2, 4, 8, 16, 32,
  // 64, then 64 seconds each time. A successful load sets the count back to 0, so the next failure
  // waits 2 seconds again.
  const float delay = std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, _retryAttempt)));
  Core::App::SwapRoutine(_interstitialRetry, DelayedLoadInterstitial(delay));
}

engine::Routine MediationAdapter::DelayedLoadInterstitial(float delay) {
  co_await engine::WaitForSeconds(delay);
  _interstitialRetry = {};
  LoadInterstitial();
}

void MediationAdapter::OnInterstitialDisplayFailed(const std::string& /*unit*/, const sdk::AdError& error) {
  _logPrinter.Log("OnInterstitialDisplayFailed",
                  engine::Format("code: {0},  message: {1}", error.Code, error.Message));
  AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MediationSdk,
                                                       error.Code, "");
  if (_interstitialShow) EndInterstitial(false);
}

void MediationAdapter::OnInterstitialDisplayed(const std::string& unit) {
  _logPrinter.Log("OnInterstitialDisplayed", "Interstitial displayed: " + unit);
}

void MediationAdapter::OnInterstitialClicked(const std::string& unit) {
  _logPrinter.Log("OnInterstitialClicked", "Interstitial clicked: " + unit);
  AnalyticsSender::AdsInterstitialEvent().Click(unit);
}

void MediationAdapter::OnInterstitialHidden(const std::string& /*unit*/) {
  _logPrinter.Log("OnInterstitialHidden", "Interstitial dismissed");
  // The request is ended before the next load starts. If the pending mark were still set, the
  // loaded notice of the new ad would run the old request again and show a second ad.
  EndInterstitial(true);
  LoadInterstitial();
  Core::User::SetLastAdTime(Now());
}

void MediationAdapter::OnInterstitialRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) {
  AnalyticsSender::AdsInterstitialEvent().RevenuePaid(unit, ToRevenue(info));
}

// --- rewarded -------------------------------------------------------------------------------

void MediationAdapter::LoadRewardedVideo() {
  if (RewardedAdUnitId().empty()) {
    _logPrinter.Log("LoadRewardedVideo", "Stop. rewarded ad unit id is null or empty");
    return;
  }
  // The exact comparison works because the field is only ever assigned the literal 0 or the delay
  // constant, never a computed value.
  if (_dealyedLoadTimeRewardedVideo == 0.0f) {
    _dealyedLoadTimeRewardedVideo = kRewardedReloadDelaySeconds;
    Sdk().LoadRewardedAd(RewardedAdUnitId());
    return;
  }
  Core::App::SwapRoutine(_rewardedLoad, DelayedLoadRewarded(_dealyedLoadTimeRewardedVideo));
}

engine::Routine MediationAdapter::DelayedLoadRewarded(float delay) {
  co_await engine::WaitForSeconds(delay);
  _rewardedLoad = {};
  // Calls the SDK directly, not LoadRewardedVideo: the delay field is still set, so going through
  // that method would schedule another wait instead of loading.
  if (!RewardedAdUnitId().empty()) Sdk().LoadRewardedAd(RewardedAdUnitId());
}

bool MediationAdapter::IsRewardedVideoReady() {
  return !RewardedAdUnitId().empty() && Sdk().IsRewardedAdReady(RewardedAdUnitId());
}

// The result arrives through the callback: FAIL without an ad unit id, LOAD_FAIL when no ad is
// ready and waiting is off, TIME_OUT when the wait runs out. Once the ad is shown,
// OnRewardedAdHidden or OnRewardedAdDisplayFailed leads to the result.
void MediationAdapter::ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement,
                                         bool waitUntilLoaded, float timeOut) {
  if (RewardedAdUnitId().empty()) {
    if (callback) callback(Code::FAIL);
    return;
  }
  _logPrinter.Log("ShowRewardedVideo", "placement: " + placement);
  Core::App::ReleaseRoutine(_rewardedTimeOut);
  _rewardedPlacement = placement;
  _rewardedVideoCallback = std::move(callback);
  // Cleared for each request, so a reward noted for an earlier ad cannot count for this one.
  _isRewarded = false;
  if (Sdk().IsRewardedAdReady(RewardedAdUnitId())) {
    AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
    Sdk().ShowRewardedAd(RewardedAdUnitId(), placement);
    return;
  }
  _logPrinter.Log("ShowRewardedVideo",
                  engine::Format("Rewarded ad is not ready. waitUntilLoaded: {0}", waitUntilLoaded));
  if (!waitUntilLoaded) {
    EndRewarded(Code::LOAD_FAIL);
    return;
  }
  _logPrinter.Log("ShowRewardedVideo", engine::Format("Wait for the ad. timeOut: {0}", timeOut));
  // No load is asked for here, unlike in the interstitial path; the wait counts on the loads that
  // start-up, failures and closed ads have set going.
  Core::App::SwapRoutine(_rewardedTimeOut, WaitForRewarded(timeOut));
  // Without an app object to wait on, the request cannot wait and fails as a request that does not.
  if (!_rewardedTimeOut.IsRunning() && _rewardedVideoCallback) EndRewarded(Code::LOAD_FAIL);
}

engine::Routine MediationAdapter::WaitForRewarded(float timeOut) {
  float remaining = timeOut;
  while (true) {
    if (Sdk().IsRewardedAdReady(RewardedAdUnitId())) {
      AnalyticsSender::AdsRewardedVideoEvent().Show(_rewardedPlacement);
      Sdk().ShowRewardedAd(RewardedAdUnitId(), _rewardedPlacement);
      break;
    }
    remaining -= engine::Runtime::Current().GetTime().DeltaTime();
    if (remaining < 0.0f) {
      _logPrinter.Log("WaitForRewarded", "Cancel. now: " + Now().ToSortableText());
      AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::Unknown, 0,
                                                            "");
      EndRewarded(Code::TIME_OUT);
      break;
    }
    co_await engine::WaitForNextFrame();
  }
  _rewardedTimeOut = {};
}

// As with interstitials, the callback leaves the member before it is called, so it may start the
// next request and store a new callback there.
void MediationAdapter::EndRewarded(Code code) {
  std::function<void(Code)> callback = std::exchange(_rewardedVideoCallback, nullptr);
  if (callback) callback(code);
}

void MediationAdapter::OnRewardedAdLoaded(const std::string& /*unit*/) {
  _logPrinter.Log("OnRewardedAdLoaded", "Rewarded ad loaded");
  // A successful load lifts the delay, so the load that follows the closing of this ad starts at
  // once.
  _dealyedLoadTimeRewardedVideo = 0.0f;
}

void MediationAdapter::OnRewardedAdLoadFailed(const std::string& /*unit*/, const sdk::AdError& error) {
  AnalyticsSender::AdsRewardedVideoEvent().FailedToLoad(_rewardedPlacement, EErrorFromType::MediationSdk,
                                                        error.Code, "");
  _logPrinter.Log("OnRewardedAdLoadFailed",
                  engine::Format("Rewarded ad failed to load with error code: {0}", error.Code));
  // The delay field was set when the failed load was made, so this schedules the next try 5
  // seconds later. A waiting request is not ended here: one with a 12 second timeout can still
  // show an ad from that second try.
  LoadRewardedVideo();
}

void MediationAdapter::OnRewardedAdDisplayFailed(const std::string& /*unit*/, const sdk::AdError& error) {
  AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(_rewardedPlacement, EErrorFromType::MediationSdk,
                                                        error.Code, "");
  _logPrinter.Log("OnRewardedAdDisplayFailed",
                  engine::Format("code: {0},  message: {1}", error.Code, error.Message));
  // A failed display gives the caller the same code as an ad that was not ready.
  EndRewarded(Code::LOAD_FAIL);
  LoadRewardedVideo();
}

void MediationAdapter::OnRewardedAdDisplayed(const std::string& /*unit*/) {
  _logPrinter.Log("OnRewardedAdDisplayed", "Rewarded ad displayed");
}

void MediationAdapter::OnRewardedAdClicked(const std::string& unit) {
  _logPrinter.Log("OnRewardedAdClicked", "Rewarded ad clicked: " + unit);
  AnalyticsSender::AdsRewardedVideoEvent().Click(unit);
}

void MediationAdapter::OnRewardedAdRewardReceived(const std::string& /*unit*/, const sdk::AdReward& reward) {
  _logPrinter.Log("OnRewardedAdRewardReceived",
                  engine::Format("Rewarded user: {0} {1}", reward.Amount, reward.Label));
  // The reward is only noted here. The caller learns of it after the ad is hidden, when
  // DispatchRewardedVideo reads the flag.
  _isRewarded = true;
}

void MediationAdapter::OnRewardedAdHidden(const std::string& /*unit*/) {
  _logPrinter.Log("OnRewardedAdHidden", "Rewarded ad dismissed");
  Core::User::SetLastAdTime(Now());
  LoadRewardedVideo();
  // The result is held back for a moment so that a reward notice arriving just after the hidden
  // notice is still counted.
  Core::App::SwapRoutine(_rewardedDispatch, DispatchRewardedVideo());
  // If the routine could not run, the request ends at once with the reward state known so far.
  // Without this the caller would never get a result.
  if (!_rewardedDispatch.IsRunning() && _rewardedVideoCallback)
    EndRewarded(_isRewarded ? Code::REWARED : Code::SUCCESS);
}

engine::Routine MediationAdapter::DispatchRewardedVideo() {
  co_await engine::WaitForSeconds(kRewardedDispatchDelaySeconds);
  _rewardedDispatch = {};
  _logPrinter.Log("DispatchRewardedVideo",
                  engine::Format("DispatchRewardedVideo _isRewarded: {0}", _isRewarded));
  if (_isRewarded) AnalyticsSender::AdsRewardedVideoEvent().Complete(_rewardedPlacement);
  // SUCCESS means the ad was closed without a reward, so callers must grant the reward on REWARED
  // alone. The code is worked out before the flag is cleared, and the flag is cleared before the
  // callback can begin another request.
  const Code code = _isRewarded ? Code::REWARED : Code::SUCCESS;
  _isRewarded = false;
  EndRewarded(code);
}

void MediationAdapter::OnRewardedAdRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) {
  AnalyticsSender::AdsRewardedVideoEvent().RevenuePaid(unit, ToRevenue(info));
}

// --- banner ---------------------------------------------------------------------------------

void MediationAdapter::LoadBanner(BannerPosiiton position) {
  _logPrinter.Log("LoadBanner", "Begin");
  if (BannerAdUnitId().empty()) {
    _logPrinter.Log("LoadBanner", "Stop. banner ad unit id is null or empty");
    return;
  }
  if (_bannerLoaded || _bannerProcLoading) {
    _logPrinter.Log("LoadBanner", "Stop. already loaded");
    return;
  }
  _bannerProcLoading = true;
  // Stored only when a banner is really created, and reused when ShowBanner has to create one
  // itself.
  _bannerPosition = position;
  Sdk().CreateBanner(BannerAdUnitId(), position == BannerPosiiton::TOP ? sdk::AdViewPosition::TopCenter
                                                                       : sdk::AdViewPosition::BottomCenter);
  // The banner counts as created at once, without waiting for its loaded notice.
  _bannerProcLoading = false;
  _bannerLoaded = true;
  // Completes a ShowBanner call that came before the banner existed. The reservation is cleared
  // first, and ShowBanner now takes its loaded branch, so the two methods do not keep calling each
  // other.
  if (_bannerReservedShow) {
    _bannerReservedShow = false;
    ShowBanner();
  }
}

// If no banner exists yet, the wish to show is reserved and LoadBanner is called, which creates
// the banner and calls back here. With an empty ad unit id LoadBanner stops early and the
// reservation stays set.
void MediationAdapter::ShowBanner() {
  _bannerShow = true;
  if (_bannerLoaded) {
    Sdk().SetBannerBackgroundColor(BannerAdUnitId(), sdk::AdColor{});
    Sdk().ShowBanner(BannerAdUnitId());
    return;
  }
  _bannerReservedShow = true;
  LoadBanner(_bannerPosition);
}

void MediationAdapter::HideBanner() {
  // With the show mark cleared, a loaded notice that arrives later does not bring the banner back.
  _bannerShow = false;
  _bannerReservedShow = false;
  if (BannerAdUnitId().empty()) return;
  Sdk().HideBanner(BannerAdUnitId());
  Sdk().DestroyBanner(BannerAdUnitId());
}

void MediationAdapter::OnBannerLoaded(const std::string& unit) {
  _bannerLoaded = true;
  // A banner that nobody has asked to show, or that was hidden meanwhile, is left unshown and no
  // show is reported.
  if (!_bannerShow) return;
  AnalyticsSender::AdsBannerEvent().Show(unit);
  Sdk().SetBannerBackgroundColor(unit, sdk::AdColor{});
  Sdk().ShowBanner(unit);
}

void MediationAdapter::OnBannerLoadFailed(const std::string& /*unit*/, const sdk::AdError& error) {
  // Makes the next LoadBanner or ShowBanner create the banner again.
  _bannerLoaded = false;
  _logPrinter.Log("OnBannerLoadFailed",
                  engine::Format("code: {0},  message: {1}", error.Code, error.Message));
}

void MediationAdapter::OnBannerClicked(const std::string& unit) {
  AnalyticsSender::AdsBannerEvent().Click(unit);
}

void MediationAdapter::OnBannerRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) {
  AnalyticsSender::AdsBannerEvent().RevenuePaid(unit, ToRevenue(info));
}

// --- medium rectangle -----------------------------------------------------------------------

void MediationAdapter::InitMREC() {
  if (_isInitedMREC) {
    _logPrinter.Log("InitMREC", "Already initialized");
    return;
  }
  if (MRECAdUnitId().empty()) {
    _logPrinter.Log("InitMREC", "MREC Uint id is null or empty.");
    return;
  }
  // The flags are set before the create call, so a loaded notice sent during it is not
  // overwritten. With an empty id the mark stays false, and IsMRECReady stays false with it.
  _isInitedMREC = true;
  _isLoadedMREC = false;
  Sdk().CreateMediumRectangle(MRECAdUnitId(), sdk::AdViewPosition::BottomCenter);
}

void MediationAdapter::ShowMREC() {
  if (!IsMRECReady()) {
    _logPrinter.Log("ShowMREC", "is not ready.");
    return;
  }
  if (_isShowingMREC) {
    _logPrinter.Log("ShowMREC", "Already showing.");
    return;
  }
  // The mark keeps calls in pairs: a second show without a hide between them does not reach the
  // SDK, and neither does a hide without a show.
  _isShowingMREC = true;
  Sdk().ShowMediumRectangle(MRECAdUnitId());
}

void MediationAdapter::HideMREC() {
  if (!IsMRECReady()) {
    _logPrinter.Log("HideMREC", "is not ready.");
    return;
  }
  if (!_isShowingMREC) {
    _logPrinter.Log("HideMREC", "is not showing");
    return;
  }
  _isShowingMREC = false;
  Sdk().HideMediumRectangle(MRECAdUnitId());
}

void MediationAdapter::OnMediumRectangleLoaded(const std::string& /*unit*/) {
  _isLoadedMREC = true;
}

void MediationAdapter::OnMediumRectangleLoadFailed(const std::string& unit, const sdk::AdError& error) {
  _logPrinter.Log(
      "OnMediumRectangleLoadFailed",
      engine::Format("adUnitId: {0},  errorCode: {1},  errorMsg: {2}", unit, error.Code, error.Message));
  Sdk().LoadMediumRectangle(unit);
}

void MediationAdapter::OnMediumRectangleClicked(const std::string& unit) {
  _logPrinter.Log("OnMediumRectangleClicked", "adUnitId: " + unit);
}

void MediationAdapter::OnMediumRectangleRevenuePaid(const std::string& unit, const sdk::AdRevenueInfo& info) {
  _logPrinter.Log("OnMediumRectangleRevenuePaid",
                  engine::Format("adUnitId: {0},  revenue: {1}", unit, info.RevenueUsd));
}

void MediationAdapter::OnMediumRectangleExpanded(const std::string& unit) {
  _logPrinter.Log("OnMediumRectangleExpanded", "adUnitId: " + unit);
}

void MediationAdapter::OnMediumRectangleCollapsed(const std::string& unit) {
  _logPrinter.Log("OnMediumRectangleCollapsed", "adUnitId: " + unit);
}

}  // namespace Velmorant::Ads::Adapter

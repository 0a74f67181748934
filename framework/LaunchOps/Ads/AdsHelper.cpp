/*
 * Runs the game's banner, interstitial, rewarded and resume app-open ads on top of the ad
 * managers. Interstitial and rewarded requests add analytics, a skip switch and a lock that is
 * held while an ad is in progress, and then hand the outcome to the caller's callback. The resume
 * ad reads those locks, so it stays away while another full-screen ad is running. Banner flags,
 * locks, counters and resume settings share one state per runtime. A banner must be loaded before
 * it is shown, and Paused::Init() must run before resume ads can appear.
 */
#include "framework/LaunchOps/Ads/AdsHelper.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/services/text/Format.h"
#include "framework/Ads/AdManager.h"
#include "framework/Ads/AppOpenAdManager.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/App.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Util/StringExtension.h"
#include "framework/Statics/DataBase.h"
#include "framework/Util/CollectionExtensions.h"
#include "framework/Util/FuncLogPrinter.h"
#include "framework/Util/LogClassPrinter.h"
#include "framework/tallowpine/Statics/RemoteConfig.h"

namespace Velmorant::LaunchOps::Ads {

namespace {

using ::Velmorant::Ads::AdManager;
using ELockPlacement = AdsHelper::Paused::ELockPlacement;

// One interstitial request of the game: its own completion and its own safety wait.
struct InterstitialRequest {
  // Shared by the ad callback and the safety wait, so it lives until both have let go of it.
  std::string placement;
  std::function<void()> done;
  engine::RoutineHandle timeOut;
  // Set by whichever of the two ends the request first; the other then does nothing.
  bool finished = false;
};

struct AdsHelperState {
  bool bannerIsLoaded = false;
  bool bannerIsVisibled = false;
  EBannerPosition bannerPosition = EBannerPosition::Bottom;
  // A bit mask of ELockPlacement values; a nonzero mask holds back the resume ad.
  int32_t lockPlacements = 0;
  // Requests in progress per kind: a lock bit clears when the last of its kind ends.
  int32_t interstitialsInProgress = 0;
  int32_t rewardedInProgress = 0;
  ::Velmorant::Util::LogClassPrinter interstitialPrinter{"AdsHelper.Interstitial", "ff6347"};
  ::Velmorant::Util::LogClassPrinter rewardedPrinter{"AdsHelper.RewardedVideo", "ff8c00"};
  // The resume app-open ad.
  bool pausedIsInited = false;
  bool pausedIsEnabled = false;
  // Empty until the first pause, or until LastTimePaused() is read.
  std::optional<engine::DateTime> lastTimePaused;
  float pausedInterval = AdsHelper::Paused::kDefaultInterval;
  engine::Ref<AdsHelper::Paused::PausedAdController> pausedController;
};

AdsHelperState& State() {
  return engine::Runtime::Current().Statics<AdsHelperState>();
}

::Velmorant::Util::FuncLogPrinter& InterstitialLog(std::string_view funcName) {
  return State().interstitialPrinter.GetFuncPrinter(funcName);
}

::Velmorant::Util::FuncLogPrinter& RewardedLog(std::string_view funcName) {
  return State().rewardedPrinter.GetFuncPrinter(funcName);
}

// The stored switch counts in a development build only; elsewhere a saved 1 is ignored. A missing
// preference reads 0, which is off.
bool IsSkipSwitchOn(const char* key) {
  return BuildTools::BuildSetting::IS_DEV() && engine::Runtime::Current().Preferences().GetInt(key, 0) == 1;
}

// Ends a request once, whether the ad callback or the safety wait gets here first. Each request
// took one count in RunInterstitial and gives it back here: with two in progress, the first end
// leaves 1 and keeps the lock, the second reaches 0 and clears it.
void FinishInterstitial(const std::shared_ptr<InterstitialRequest>& request) {
  if (request->finished) return;
  request->finished = true;
  AdsHelperState& state = State();
  if (--state.interstitialsInProgress == 0)
    AdsHelper::Paused::SetLock(ELockPlacement::AdsInterstitial, false);
  // The lock is settled before the callback runs, so an interstitial started inside it takes a
  // lock that this request no longer touches. The exchange also lets go of whatever the callback
  // holds, though the request may live on.
  std::function<void()> done = std::exchange(request->done, nullptr);
  if (done) done();
}

// Ends the request when the ad has not reported back in time, so the game is not left waiting for
// done. The request is taken by value, which keeps it alive while the routine is suspended.
engine::Routine InterstitialSafetyWait(std::shared_ptr<InterstitialRequest> request) {
  ::Velmorant::Util::FuncLogPrinter& log = InterstitialLog("Co_TimeOut");
  log.Begin("placement: " + request->placement);
  co_await engine::WaitForSeconds(AdsHelper::Interstitial::kTimeOutSeconds);
  // The handle is dropped first, so a late ad callback finds no wait to cancel.
  request->timeOut = {};
  FinishInterstitial(request);
  log.End("placement: " + request->placement);
}

}  // namespace

// --- banner ---------------------------------------------------------------------------------

void AdsHelper::Banner::Load(EBannerPosition position) {
  AdsHelperState& state = State();
  if (state.bannerIsLoaded) return;
  // Set when loading is requested, not when a banner has arrived. Later calls return above, so the
  // position of the first call stays in force even if another is passed.
  state.bannerIsLoaded = true;
  state.bannerPosition = position;
  AdManager::LoadBanner(position == EBannerPosition::Bottom ? AdManager::BannerPosiiton::BOTTOM
                                                            : AdManager::BannerPosiiton::TOP);
}

void AdsHelper::Banner::Show() {
  AdsHelperState& state = State();
  if (!state.bannerIsLoaded) {
    engine::Runtime::Current().GetLog().Error(
        "[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    return;
  }
  state.bannerIsVisibled = true;
  AdManager::ShowBanner();
}

// Does nothing unless Show() set the flag, so repeated calls reach AdManager once.
void AdsHelper::Banner::Hide() {
  AdsHelperState& state = State();
  if (!state.bannerIsVisibled) return;
  state.bannerIsVisibled = false;
  AdManager::HideBanner();
}

bool AdsHelper::Banner::IsLoaded() {
  return State().bannerIsLoaded;
}

bool AdsHelper::Banner::IsVisibled() {
  return State().bannerIsVisibled;
}

EBannerPosition AdsHelper::Banner::BannerPositionEnum() {
  return State().bannerPosition;
}

// --- interstitial ---------------------------------------------------------------------------

bool AdsHelper::Interstitial::IsAdReady() {
  return AdManager::IsInterstitialReady();
}

bool AdsHelper::Interstitial::IsOnSkippedCheat() {
  return IsSkipSwitchOn(KEY_IS_SKIPPED_CHEAT);
}

void AdsHelper::Interstitial::SetIsOnSkippedCheat(bool on) {
  engine::Runtime::Current().Preferences().SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0);
}

void AdsHelper::Interstitial::Show(EInterstitialPlacement placement, std::function<void()> done) {
  const std::string text(ToString(placement));
  InterstitialLog("Show").Begin(engine::Format("placement: {0}", text));
  RunInterstitial(text, std::move(done));
  InterstitialLog("Show").End(engine::Format("placement: {0}", text));
}

// Shows the ad with a chance in percent read from the remote config. The caller's done runs in
// both cases, so the game flow goes on when the draw skips the ad.
void AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                                           std::function<void()> done) {
  const std::string text(ToString(placement));
  ::Velmorant::Util::FuncLogPrinter& log = InterstitialLog("ShowWithProb");
  log.Begin(engine::Format("placement: {0},  probKey: {1}", text, probKey));
  const int32_t prob = Util::StringExtension::RemoteConfigToInt(probKey);
  const int32_t rand = engine::Runtime::Current().Random().Range(1, 100);
  log.Proc(engine::Format("prob: {0},  rand: {1}", prob, rand));
  // An equal draw shows the ad: with prob 30, a draw of 30 shows it and 31 skips it. A prob of 0
  // or less always skips, since draws start at 1, and 100 always goes on to RunInterstitial.
  if (prob < rand) {
    log.Stop("prob < rand");
    if (done) done();
    return;
  }
  RunInterstitial(text, std::move(done));
  log.End(engine::Format("placement: {0},  probKey: {1}", text, probKey));
}

void AdsHelper::RunInterstitial(const std::string& placement, std::function<void()> done) {
  ::Velmorant::Util::FuncLogPrinter& log = InterstitialLog("_Show");
  log.Begin("placement: " + placement);
  // With the switch on, done runs at once, before any analytics event, count or lock, so there is
  // nothing to undo.
  if (Interstitial::IsOnSkippedCheat()) {
    log.Stop("Is on skipped cheat. placement: " + placement);
    if (done) done();
    return;
  }
  engine::Resources::UnloadUnusedAssets();
  AnalyticsSender::AdsInterstitialEvent().Prompt(placement);

  auto request = std::make_shared<InterstitialRequest>();
  request->placement = placement;
  request->done = std::move(done);
  // The count, the lock and the wait are in place before AdManager is called, so a callback that
  // arrives during that call can already release them.
  State().interstitialsInProgress += 1;
  Paused::SetLock(ELockPlacement::AdsInterstitial, true);
  request->timeOut = Core::App::StartRoutine(InterstitialSafetyWait(request));
  log.Call("AdManager.ShowInterstitialByCondition");
  AdManager::ShowInterstitialByCondition(
      [request] {
        ::Velmorant::Util::FuncLogPrinter& handlerLog = InterstitialLog("_Show");
        handlerLog.Callback("AdManager.ShowInterstitialByCondition");
        // When the wait has already run out, this is skipped and FinishInterstitial returns early,
        // so a late callback does not run done twice.
        if (request->timeOut.IsRunning()) {
          handlerLog.Proc("cancel the time-out wait");
          Core::App::ReleaseRoutine(request->timeOut);
        }
        handlerLog.End("placement: " + request->placement);
        FinishInterstitial(request);
      },
      placement);
}

// --- rewarded -------------------------------------------------------------------------------

bool AdsHelper::RewardedVideo::IsAdReady() {
  return AdManager::IsRewardedAdReady();
}

bool AdsHelper::RewardedVideo::IsOnSkippedCheat() {
  return IsSkipSwitchOn(KEY_IS_SKIPPED_CHEAT);
}

void AdsHelper::RewardedVideo::SetIsOnSkippedCheat(bool on) {
  engine::Runtime::Current().Preferences().SetInt(KEY_IS_SKIPPED_CHEAT, on ? 1 : 0);
}

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, std::function<void(bool)> done) {
  ShowWithExt(placement, {}, std::move(done));
}

// Joins the placement name and extInfo without a separator: money_box with "_a" is sent as
// "money_box_a". Callers that want a separator include it in extInfo.
void AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                                           std::function<void(bool)> done) {
  const std::string name(ToString(placement));
  const bool plain = extInfo.empty();
  ::Velmorant::Util::FuncLogPrinter& log = RewardedLog(plain ? "Show" : "ShowWithExt");
  const std::string text = plain ? engine::Format("placement: {0}", name)
                                 : engine::Format("placement: {0},  extInfo: {1}", name, extInfo);
  log.Begin(text);
  // Logged only; the request still goes on under the name "Unknown".
  if (placement == ERewardedPlacement::Unknown) log.Error("placement is unknown.");
  RunRewarded(name + extInfo, std::move(done));
  log.End(text);
}

// Reports true to done only for a granted reward or the skip switch; other result codes give
// false. There is no wait routine here as for interstitials: the time limit is passed to
// AdManager, and the lock is held until its callback arrives.
void AdsHelper::RunRewarded(const std::string& placement, std::function<void(bool)> done) {
  ::Velmorant::Util::FuncLogPrinter& log = RewardedLog("_Show");
  log.Begin("placement: " + placement);
  if (RewardedVideo::IsOnSkippedCheat()) {
    log.Stop("Is on skipped cheat. placement: " + placement);
    // Counts as a reward for the caller, but sends no analytics and leaves the user's reward flag
    // alone.
    if (done) done(true);
    return;
  }
  AnalyticsSender::AdsRewardedVideoEvent().Show(placement);
  log.Call("AdManager.ShowRewardedVideo");
  State().rewardedInProgress += 1;
  Paused::SetLock(ELockPlacement::AdsRewardedVideo, true);
  AdManager::ShowRewardedVideo(
      [placement, done = std::move(done)](AdManager::Code code) {
        ::Velmorant::Util::FuncLogPrinter& handlerLog = RewardedLog("_Show");
        handlerLog.Callback("AdManager.ShowRewardedVideo",
                            engine::Format("result: {0}", ::Velmorant::Ads::ToString(code)));
        handlerLog.End("placement: " + placement);
        // Released before the result is handled, so done can start another ad that takes its own
        // count and lock.
        if (--State().rewardedInProgress == 0) Paused::SetLock(ELockPlacement::AdsRewardedVideo, false);
        if (code == AdManager::Code::REWARED) {
          AnalyticsSender::AdsRewardedVideoEvent().Complete(placement);
          // Marks the user record dirty; it reaches the file at the next User::Save().
          Core::User::SetIsRewardShown(true);
          if (done) done(true);
          return;
        }
        AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
        if (done) done(false);
      },
      placement, true, RewardedVideo::kTimeOutSeconds);
}

// --- locks ----------------------------------------------------------------------------------

void AdsHelper::Paused::SetLock(ELockPlacement placement, bool lockStatus) {
  int32_t& locks = State().lockPlacements;
  if (lockStatus) {
    locks |= static_cast<int32_t>(placement);
  } else {
    locks &= ~static_cast<int32_t>(placement);
  }
}

int32_t AdsHelper::Paused::LockPlacements() {
  return State().lockPlacements;
}

// --- resume app-open ad ---------------------------------------------------------------------

void AdsHelper::Paused::Init() {
  using Statics::DataBase;
  using Statics::RemoteConfig;
  AdsHelperState& state = State();
  if (state.pausedIsInited) return;
  // Set before the rows are read, so the settings are taken once. Without a PD_ON row the resume
  // ad stays off, and later calls do not look again; the remote config must therefore be loaded
  // before the first call.
  state.pausedIsInited = true;
  if (const auto row = DataBase::Get<RemoteConfig>(RemoteConfig::PD_ON)) {
    state.pausedIsEnabled = ::Velmorant::Util::CollectionExtensions::IntValue(row->value) == 1;
  }
  if (!state.pausedIsEnabled) return;
  // Without this row the interval keeps its default.
  if (const auto row = DataBase::Get<RemoteConfig>(RemoteConfig::PD_INTERVAL)) {
    state.pausedInterval = ::Velmorant::Util::CollectionExtensions::FloatValue(row->value, 0.0f);
  }
  engine::GameObject& object = engine::GameObject::Create(kObjectName);
  state.pausedController = engine::Ref<PausedAdController>(&object.AddComponent<PausedAdController>());
  // Kept across scene loads, because pause messages reach the controller only while its object
  // exists.
  engine::Runtime::Current().KeepAcrossLoads(object);
}

bool AdsHelper::Paused::IsInited() {
  return State().pausedIsInited;
}

bool AdsHelper::Paused::IsEnabled() {
  return State().pausedIsEnabled;
}

// The first read without a recorded pause stores the current time, so the time away then counts as
// none.
engine::DateTime AdsHelper::Paused::LastTimePaused() {
  std::optional<engine::DateTime>& last = State().lastTimePaused;
  if (!last) last = engine::Runtime::Current().Clock().Now();
  return *last;
}

float AdsHelper::Paused::Interval() {
  return State().pausedInterval;
}

// A pause stores the time; a resume measures the time away and may show the ad.
void AdsHelper::Paused::PausedAdController::OnApplicationPause(bool paused) {
  const engine::DateTime now = engine::Runtime::Current().Clock().Now();
  if (paused) {
    State().lastTimePaused = now;
    return;
  }
  // The ad needs at least the interval away and no lock. With an interval of 30, 20 seconds away
  // shows nothing and exactly 30 is enough. The lock test matters because a full-screen ad can
  // itself pause the app, and its close would otherwise count as a resume.
  if (now.SecondsSince(LastTimePaused()) < Interval() || LockPlacements() != 0) return;
  ::Velmorant::Ads::AppOpenAdManager::Instance().ShowAdIfAvailable();
}

}  // namespace Velmorant::LaunchOps::Ads

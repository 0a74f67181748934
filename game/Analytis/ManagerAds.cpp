/*
 * Coordinates banner, interstitial and rewarded ads through AdsHelper and reports them to
 * ManagerCustomEvent when one exists. Interstitials form a loop: StartWait runs a timed routine,
 * the routine calls ShowInterstitial, and that leads back to StartWait, at once when no ad can be
 * shown or from the ad's callback otherwise. Awake registers one instance in the runtime's
 * statics, and the other lifecycle methods check against it.
 */
#include "game/Analytis/ManagerAds.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "framework/Core/User.h"
#include "framework/LaunchOps/Ads/AdsHelper.h"
#include "game/Analytis/ManagerCustomEvent.h"
#include "game/Systems/SaveSystem.h"

namespace Kestrolane {

namespace {

using Velmorant::LaunchOps::Ads::AdsHelper;
using Velmorant::LaunchOps::Ads::EBannerPosition;
using Velmorant::LaunchOps::Ads::EInterstitialPlacement;
using Velmorant::LaunchOps::Ads::ERewardedPlacement;
using TypeFormat = ManagerCustomEvent::TypeFormat;

struct ManagerAdsStatics {
  engine::Ref<ManagerAds> instance;
};

ManagerAdsStatics& Statics() {
  return engine::Runtime::Current().Statics<ManagerAdsStatics>();
}

void Log(const std::string& text) {
  engine::Runtime::Current().GetLog().Info("ManagerAds: " + text);
}

std::string SecondsText(float seconds) {
  std::ostringstream text;
  // Stream formatting keeps the log short: 30.0f becomes "30 s", where std::to_string would give
  // six decimals.
  text << seconds << " s";
  return text.str();
}

void TrackAdEvent(TypeFormat format, const std::string& location) {
  if (ManagerCustomEvent* events = ManagerCustomEvent::instance()) events->SentTrackAdEvent(format, location);
}

}  // namespace

ManagerAds* ManagerAds::instance() {
  return Statics().instance.Get();
}

int32_t ManagerAds::CurrentStoreIndex() {
  if (SaveSystem* save = SaveSystem::Instance()) return save->LevelGame;
  // A negative last level is raised to 0, so this fallback never reports an index below zero.
  return std::max(SaveSystem::LastLevelGame(), 0);
}

void ManagerAds::Awake() {
  if (Statics().instance) {
    engine::Object::Destroy(GetGameObject());
    return;
  }
  Statics().instance = engine::Ref<ManagerAds>(this);
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
  timeBetweenAds = IntervalInterstitial();
}

void ManagerAds::Start() {
  // A rejected copy must stop here, or it would start a banner routine of its own.
  if (instance() != this) return;
  LoadBanner();
  // From the next launch on, the loading scene may offer app-open ads.
  if (!Velmorant::Core::User::IsOnOpenAppAds()) {
    Velmorant::Core::User::SetIsOnOpenAppAds(true);
    Velmorant::Core::User::Save();
  }
}

void ManagerAds::OnDestroy() {
  // Only the registered instance clears the slot; the destruction of a rejected copy leaves the
  // first one reachable.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

float ManagerAds::IntervalInterstitial() const {
  if (!_bonusRewardConfig) {
    engine::Runtime::Current().GetLog().Warning(
        "ManagerAds: no BonusRewardConfig; interstitials follow each other without a wait");
    return 0.0f;
  }
  return _bonusRewardConfig->intervalIntersitial;
}

void ManagerAds::LoadBanner() {
  if (AdsHelper::Interstitial::IsOnSkippedCheat()) return;
  if (!AdsHelper::Banner::IsLoaded()) AdsHelper::Banner::Load(EBannerPosition::Bottom);
  StartRoutine(ShowBannerWhenLoaded());
}

// Polls once a frame with no time limit, so the banner event is sent only after the banner has
// loaded and been shown.
engine::Routine ManagerAds::ShowBannerWhenLoaded() {
  while (!AdsHelper::Banner::IsLoaded()) co_await engine::WaitForNextFrame();
  AdsHelper::Banner::Show();
  TrackAdEvent(TypeFormat::Banner, "");
}

void ManagerAds::ShowBanner() {
  if (!AdsHelper::Banner::IsVisibled()) AdsHelper::Banner::Show();
}

void ManagerAds::Hidebanner() {
  AdsHelper::Banner::Hide();
}

void ManagerAds::ShowInterDelay() {
  StartWait();
  TrackAdEvent(TypeFormat::Interstitial, "InterstitialStart");
}

void ManagerAds::StartWait() {
  StopRoutine(_wait);
  _wait = StartRoutine(WaitThenShowInterstitial());
}

engine::Routine ManagerAds::WaitThenShowInterstitial() {
  // The interval is read anew for each round, and the local copy keeps this round's wait and its
  // log lines in agreement even if the public field changes meanwhile.
  timeBetweenAds = IntervalInterstitial();
  const float wait = timeBetweenAds;
  Log("interstitial wait of " + SecondsText(wait) + " starts");
  co_await engine::WaitForSeconds(wait);
  Log("interstitial wait of " + SecondsText(wait) + " finished");
  // This routine ends here; the attempt starts the next wait as a routine of its own.
  _wait = engine::RoutineHandle{};
  // The handle is already empty here, so the StopRoutine inside StartWait does not target the
  // routine that is still executing this call.
  ShowInterstitial();
}

void ManagerAds::ShowInterstitial() {
  Log("interstitial check");
  if (AdsHelper::Interstitial::IsOnSkippedCheat() || !AdsHelper::Interstitial::IsAdReady()) {
    Log("Interstitial ad is not ready yet.");
    StartWait();
    return;
  }
  Log("interstitial shown");
  // The next wait is counted from the callback, not from the moment of showing. The weak-style
  // lookup through the reference skips the restart when the manager is gone by then.
  AdsHelper::Interstitial::Show(EInterstitialPlacement::play_is, [self = engine::Ref<ManagerAds>(this)] {
    if (ManagerAds* ads = self.Get()) ads->StartWait();
  });
}

void ManagerAds::ShowAdsReward(ERewardedPlacement placement, engine::Action<> onUpgradeCallback) {
  const std::string name(Velmorant::LaunchOps::Ads::ToString(placement));
  TrackAdEvent(TypeFormat::Rewarded, name);
  AdsHelper::RewardedVideo::Show(placement, [name, callback = std::move(onUpgradeCallback)](bool result) {
    // The reward runs before the report, and the report goes out for both results: with `result`
    // false the callback is skipped, yet an event with status False is still sent.
    if (result && callback) callback();
    if (ManagerCustomEvent* events = ManagerCustomEvent::instance()) {
      events->SentAdShownRV(
          CurrentStoreIndex(), name, TypeFormat::Rewarded,
          ManagerCustomEvent::ToString(result ? ManagerCustomEvent::CompletionStatus::Completed
                                              : ManagerCustomEvent::CompletionStatus::False));
    }
  });
}

}  // namespace Kestrolane

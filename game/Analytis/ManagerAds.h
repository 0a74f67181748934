#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "framework/LaunchOps/Ads/AdsEnums.h"
#include "game/Config/BonusRewardConfig.h"

namespace Kestrolane {

// The game's ad coordinator over the ads facade: the bottom banner, the interstitial loop (one
// attempt after every wait of `intervalIntersitial` scaled seconds) and the rewarded ads of the
// game's panels, whose reward is granted only when the ad paid out. Kept across scene loads by the
// first instance; a later copy removes its own object.
class ManagerAds : public engine::Behaviour {
 public:
  static ManagerAds* instance();

  // The store index an ad report carries: the live save system's, else the last one this run
  // loaded, else 0.
  static int32_t CurrentStoreIndex();

  // Starts the interstitial loop with a wait and reports the loop's start.
  void ShowInterDelay();
  // One interstitial attempt; a missing or refused ad only logs. Either way the next wait follows.
  void ShowInterstitial();
  // A rewarded ad for `placement`: `onUpgradeCallback` runs only when it paid out, and never when
  // its target is gone (bind it to an engine::Ref). Reports the request and the outcome.
  void ShowAdsReward(Velmorant::LaunchOps::Ads::ERewardedPlacement placement,
                     engine::Action<> onUpgradeCallback);

  void LoadBanner();
  void ShowBanner();
  void Hidebanner();

  // The wait in use, in scaled seconds.
  float timeBetweenAds = 0.0f;
  // The interstitial loop was started in this run.
  bool AlreadyAdsInter = false;

  template <class V>
  void VisitFields(V& v) {
    v("_bonusRewardConfig", _bonusRewardConfig);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  float IntervalInterstitial() const;
  // Replaces a running wait, so the loop never runs twice.
  void StartWait();
  engine::Routine WaitThenShowInterstitial();
  engine::Routine ShowBannerWhenLoaded();

  std::shared_ptr<const BonusRewardConfig> _bonusRewardConfig;
  engine::RoutineHandle _wait;
};

}  // namespace Kestrolane

#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/services/time/DateTime.h"
#include "framework/LaunchOps/Ads/AdsEnums.h"

namespace Velmorant::LaunchOps::Ads {

// The game's facade for ads: every request is named by a placement, reported to the ad analytics
// and guarded so that its completion arrives exactly once. Development builds can skip ads.
class AdsHelper {
 public:
  AdsHelper() = delete;

  class Banner {
   public:
    Banner() = delete;

    // Only the first call acts.
    static void Load(EBannerPosition position);
    // Before Load only logs an error.
    static void Show();
    static void Hide();

    static bool IsLoaded();
    static bool IsVisibled();
    static EBannerPosition BannerPositionEnum();
  };

  class Interstitial {
   public:
    Interstitial() = delete;

    static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_is_sk";
    static constexpr float kTimeOutSeconds = 30.0f;

    static bool IsAdReady();
    // `done` runs exactly once: after the ad (shown or refused) or after 30 s.
    static void Show(EInterstitialPlacement placement, std::function<void()> done);
    // As Show when a uniform 1..99 draw is at most the remote-config integer under `probKey`.
    static void ShowWithProb(EInterstitialPlacement placement, const std::string& probKey,
                             std::function<void()> done);

    // True only in a development build with "ah_is_sk" = 1; the setter stores in any build.
    static bool IsOnSkippedCheat();
    static void SetIsOnSkippedCheat(bool on);
  };

  class RewardedVideo {
   public:
    RewardedVideo() = delete;

    static constexpr const char* KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";
    static constexpr float kTimeOutSeconds = 5.0f;

    static bool IsAdReady();
    // done(true) only when the viewer earned the reward.
    static void Show(ERewardedPlacement placement, std::function<void(bool)> done);
    // The placement text is the member's name followed directly by `extInfo`.
    static void ShowWithExt(ERewardedPlacement placement, const std::string& extInfo,
                            std::function<void(bool)> done);

    static bool IsOnSkippedCheat();
    static void SetIsOnSkippedCheat(bool on);
  };

  class Paused {
   public:
    Paused() = delete;

    // Full-screen ads in progress, as bit flags.
    enum class ELockPlacement { None = 0, AdsInterstitial = 1, AdsRewardedVideo = 2 };

    static constexpr const char* kObjectName = "PausedAd";
    static constexpr float kDefaultInterval = 5.0f;

    // Sees the pause and the resume: a resume at least Interval() seconds after the pause, with no
    // full-screen ad in progress, offers the app-open ad.
    class PausedAdController : public engine::Behaviour {
     public:
      template <class V>
      void VisitFields(V& /*v*/) {}

     protected:
      void OnApplicationPause(bool paused) override;
    };

    static void SetLock(ELockPlacement placement, bool lockStatus);
    static int32_t LockPlacements();

    // Once: reads "PD_ON" (resume ads only when it is the integer 1) and "PD_INTERVAL", and when on
    // makes the persistent "PausedAd" object with its controller.
    static void Init();
    static bool IsInited();
    static bool IsEnabled();
    // When the app was last paused; the time of the first read before any pause.
    static engine::DateTime LastTimePaused();
    static float Interval();
  };

 private:
  static void RunInterstitial(const std::string& placement, std::function<void()> done);
  static void RunRewarded(const std::string& placement, std::function<void(bool)> done);
};

}  // namespace Velmorant::LaunchOps::Ads

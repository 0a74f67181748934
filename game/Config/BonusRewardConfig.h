#pragma once

namespace Kestrolane {

// Intervals and duration of the rewarded pickups and interstitial ads, in seconds.
struct BonusRewardConfig {
  float intervalIntersitial = 0.0f;
  float intervalReward = 0.0f;
  float intervalStaffCleaner = 0.0f;
  float durationOfReward = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("intervalIntersitial", intervalIntersitial);
    v("intervalReward", intervalReward);
    v("intervalStaffCleaner", intervalStaffCleaner);
    v("durationOfReward", durationOfReward);
  }
};

}  // namespace Kestrolane

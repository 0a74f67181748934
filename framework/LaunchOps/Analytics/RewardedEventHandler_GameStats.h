#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_GameStats.h"

namespace Velmorant::LaunchOps {

// Rewarded ad events of the game-analytics SDK; a show carries the duration of its named timer.
class RewardedEventHandler_GameStats final : public AdsEventHandler_GameStats {
 public:
  RewardedEventHandler_GameStats()
      : AdsEventHandler_GameStats("RewardedEventHandler_GameStats", sdk::GameAdType::RewardedVideo) {}
};

}  // namespace Velmorant::LaunchOps

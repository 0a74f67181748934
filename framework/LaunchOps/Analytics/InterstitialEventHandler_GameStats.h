#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_GameStats.h"

namespace Velmorant::LaunchOps {

// Interstitial events of the game-analytics SDK.
class InterstitialEventHandler_GameStats final : public AdsEventHandler_GameStats {
 public:
  InterstitialEventHandler_GameStats()
      : AdsEventHandler_GameStats("InterstitialEventHandler_GameStats", sdk::GameAdType::Interstitial) {}
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_GameStats.h"

namespace Velmorant::LaunchOps {

// Banner events of the game-analytics SDK: loads, clicks and failures.
class BannerEventHandler_GameStats final : public AdsEventHandler_GameStats {
 public:
  BannerEventHandler_GameStats()
      : AdsEventHandler_GameStats("BannerEventHandler_GameStats", sdk::GameAdType::Banner) {}
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// Rewarded ad events of the live-ops SDK ("ad_rv"); a completion is also an ad view.
class RewardedEventHandler_LiveOps final : public AdsEventHandler_LiveOps {
 public:
  RewardedEventHandler_LiveOps()
      : AdsEventHandler_LiveOps("ad_rv", std::nullopt, sdk::AdViewType::Rewarded) {}
};

}  // namespace Velmorant::LaunchOps

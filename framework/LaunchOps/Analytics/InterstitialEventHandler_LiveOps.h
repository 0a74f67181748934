#pragma once

#include "framework/LaunchOps/Analytics/AdsEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// Interstitial events of the live-ops SDK ("ad_is"); a show is also an ad view.
class InterstitialEventHandler_LiveOps final : public AdsEventHandler_LiveOps {
 public:
  InterstitialEventHandler_LiveOps()
      : AdsEventHandler_LiveOps("ad_is", sdk::AdViewType::Interstitial, std::nullopt) {}
};

}  // namespace Velmorant::LaunchOps

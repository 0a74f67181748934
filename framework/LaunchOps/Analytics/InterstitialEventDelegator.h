#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The interstitial ad events: game stats, app analytics, attribution, live-ops.
class InterstitialEventDelegator final : public AdsEventDelegator {
 protected:
  void TryAddGameStatsHandler() override;
  void TryAddAppAnalyticsHandler() override;
  void TryAddAttribution() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The banner ad events: game stats, app analytics, attribution, live-ops.
class BannerEventDelegator final : public AdsEventDelegator {
 protected:
  void TryAddGameStatsHandler() override;
  void TryAddAppAnalyticsHandler() override;
  void TryAddAttribution() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps

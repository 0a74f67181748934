#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The native ad events: game stats, app analytics.
class NativeAdEventDelegator final : public AdsEventDelegator {
 protected:
  void TryAddGameStatsHandler() override;
  void TryAddAppAnalyticsHandler() override;
};

}  // namespace Velmorant::LaunchOps

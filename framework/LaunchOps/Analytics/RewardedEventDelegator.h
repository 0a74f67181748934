#pragma once

#include "framework/LaunchOps/Analytics/AdsEventDelegator.h"

namespace Velmorant::LaunchOps {

// The rewarded ad events: app analytics, game stats, attribution, live-ops. The one kind whose
// app-analytics handler comes first: it is added from the game-stats slot, ahead of game stats.
class RewardedEventDelegator final : public AdsEventDelegator {
 protected:
  void TryAddGameStatsHandler() override;
  void TryAddAttribution() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps

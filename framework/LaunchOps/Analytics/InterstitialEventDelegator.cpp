/*
 * Supplies the concrete handlers for interstitial ad events, one per analytics SDK. Each hook
 * creates its handler and gives it to AddHandler as a unique_ptr, so this class keeps no pointer
 * of its own. The hooks are independent of each other, and none of them checks a condition before
 * adding.
 */
#include "framework/LaunchOps/Analytics/InterstitialEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/InterstitialEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/InterstitialEventHandler_Attribution.h"
#include "framework/LaunchOps/Analytics/InterstitialEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/InterstitialEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

void InterstitialEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<InterstitialEventHandler_GameStats>());
}

void InterstitialEventDelegator::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<InterstitialEventHandler_AppAnalytics>());
}

void InterstitialEventDelegator::TryAddAttribution() {
  AddHandler(std::make_unique<InterstitialEventHandler_Attribution>());
}

void InterstitialEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<InterstitialEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

/*
 * Gives the funnel delegator its game-stats handler and then its live-ops handler when Init()
 * runs; the delegator owns both until Release() or its own destruction.
 */
#include "framework/LaunchOps/Analytics/FunnelEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/FunnelEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/FunnelEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// The log-only handler is never installed.
void FunnelEventDelegator::TryAddDummyHandler() {}

void FunnelEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<FunnelEventHandler_GameStats>());
}

void FunnelEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<FunnelEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

/*
 * Gives the design-event delegator its game-stats and live-ops handlers, in that order, when
 * Init() runs. AddHandler needs the list that Init() creates, so these hooks must not run before
 * it.
 */
#include "framework/LaunchOps/Analytics/DesignEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/DesignEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/DesignEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// The log-only handler is never installed.
void DesignEventDelegator::TryAddDummyHandler() {}

void DesignEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<DesignEventHandler_GameStats>());
}

void DesignEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<DesignEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

/*
 * Supplies the handlers for currency flows: game stats, app analytics and live-ops. Each hook
 * creates its handler and gives it up to AddHandler as a unique_ptr. There is no attribution
 * handler among them.
 */
#include "framework/LaunchOps/Analytics/ResourceEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/ResourceEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/ResourceEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/ResourceEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// The log-only handler is never installed.
void ResourceEventDelegator::TryAddDummyHandler() {}

void ResourceEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<ResourceEventHandler_GameStats>());
}

void ResourceEventDelegator::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<ResourceEventHandler_AppAnalytics>());
}

void ResourceEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<ResourceEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

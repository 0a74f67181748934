/*
 * Gives the custom-event delegator its two handlers during Init(), app analytics first and
 * live-ops second. The game-stats, attribution and funnel hooks keep their empty base versions.
 */
#include "framework/LaunchOps/Analytics/CustomEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/CustomEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/CustomEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// The log-only handler is never installed.
void CustomEventDelegator::TryAddDummyHandler() {}

void CustomEventDelegator::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<CustomEventHandler_AppAnalytics>());
}

void CustomEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<CustomEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

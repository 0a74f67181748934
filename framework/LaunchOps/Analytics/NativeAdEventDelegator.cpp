/*
 * Supplies the two handlers for native ad events, game stats and app analytics, each created in
 * its own hook and passed to AddHandler as a unique_ptr.
 */
#include "framework/LaunchOps/Analytics/NativeAdEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/NativeAdEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/NativeAdEventHandler_GameStats.h"

namespace Velmorant::LaunchOps {

void NativeAdEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<NativeAdEventHandler_GameStats>());
}

void NativeAdEventDelegator::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<NativeAdEventHandler_AppAnalytics>());
}

}  // namespace Velmorant::LaunchOps

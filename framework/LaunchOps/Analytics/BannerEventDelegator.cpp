/*
 * Supplies the banner handlers behind the inherited add hooks: each hook builds one handler and
 * gives its ownership to AddHandler. Init() asks for game stats first, then app analytics,
 * attribution and live-ops, so the order of these definitions does not affect delivery.
 */
#include "framework/LaunchOps/Analytics/BannerEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/BannerEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/BannerEventHandler_Attribution.h"
#include "framework/LaunchOps/Analytics/BannerEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/BannerEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

void BannerEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<BannerEventHandler_GameStats>());
}

void BannerEventDelegator::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<BannerEventHandler_AppAnalytics>());
}

void BannerEventDelegator::TryAddAttribution() {
  AddHandler(std::make_unique<BannerEventHandler_Attribution>());
}

void BannerEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<BannerEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

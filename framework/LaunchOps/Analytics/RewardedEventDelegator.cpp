/*
 * Fills the handler slots for rewarded ad events: each override makes new handlers and passes
 * their ownership to AddHandler as a unique_ptr.
 */
#include "framework/LaunchOps/Analytics/RewardedEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/RewardedEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/RewardedEventHandler_Attribution.h"
#include "framework/LaunchOps/Analytics/RewardedEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/RewardedEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

void RewardedEventDelegator::TryAddGameStatsHandler() {
  // Swapping these two calls would put game stats ahead of app analytics, since both are added
  // from this one slot.
  AddHandler(std::make_unique<RewardedEventHandler_AppAnalytics>());
  AddHandler(std::make_unique<RewardedEventHandler_GameStats>());
}

void RewardedEventDelegator::TryAddAttribution() {
  AddHandler(std::make_unique<RewardedEventHandler_Attribution>());
}

void RewardedEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<RewardedEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

/*
 * Supplies the payment handlers for game stats, app analytics, attribution and live-ops. Each hook
 * creates one stateless handler and moves it into AddHandler as a unique_ptr. A payment then
 * reaches each installed handler with the same arguments, and each handler decides for itself
 * which of them to use.
 */
#include "framework/LaunchOps/Analytics/PaymentEventDelegator.h"

#include <memory>

#include "framework/LaunchOps/Analytics/PaymentEventHandler_AppAnalytics.h"
#include "framework/LaunchOps/Analytics/PaymentEventHandler_Attribution.h"
#include "framework/LaunchOps/Analytics/PaymentEventHandler_GameStats.h"
#include "framework/LaunchOps/Analytics/PaymentEventHandler_LiveOps.h"

namespace Velmorant::LaunchOps {

// The log-only handler is never installed.
void PaymentEventDelegator::TryAddDummyHandler() {}

void PaymentEventDelegator::TryAddGameStatsHandler() {
  AddHandler(std::make_unique<PaymentEventHandler_GameStats>());
}

void PaymentEventDelegator::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<PaymentEventHandler_AppAnalytics>());
}

void PaymentEventDelegator::TryAddAttribution() {
  AddHandler(std::make_unique<PaymentEventHandler_Attribution>());
}

void PaymentEventDelegator::TryAddLiveOps() {
  AddHandler(std::make_unique<PaymentEventHandler_LiveOps>());
}

}  // namespace Velmorant::LaunchOps

/*
 * Gives notification events their one real handler, the app-analytics one, created in its hook and
 * handed over as a unique_ptr through AddHandler.
 */
#include "framework/LaunchOps/Analytics/MobileNotificationEventDelegate.h"

#include <memory>

#include "framework/LaunchOps/Analytics/MobileNotificationEventHandler_AppAnalytics.h"

namespace Velmorant::LaunchOps {

// The log-only handler is never installed.
void MobileNotificationEventDelegate::TryAddDummyHandler() {}

void MobileNotificationEventDelegate::TryAddAppAnalyticsHandler() {
  AddHandler(std::make_unique<MobileNotificationEventHandler_AppAnalytics>());
}

}  // namespace Velmorant::LaunchOps

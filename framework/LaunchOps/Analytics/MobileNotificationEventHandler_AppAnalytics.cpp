/*
 * Turns a notification action into an app-analytics event with two text parameters, after a
 * readiness check.
 */
#include "framework/LaunchOps/Analytics/MobileNotificationEventHandler_AppAnalytics.h"

#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

void MobileNotificationEventHandler_AppAnalytics::Send(const std::string& action,
                                                       const std::string& placement) {
  // The check comes before the log line, so an action dropped here leaves no trace in the debug
  // log either.
  if (!IsAppAnalyticsReady()) return;
  DebugLogger::Log("MobileNotificationEventHandler_AppAnalytics", "Send",
                   "action: " + action + ",  placement: " + placement);
  SendAppAnalyticsEvent("notification", {{"action", action}, {"placement", placement}});
}

}  // namespace Velmorant::LaunchOps

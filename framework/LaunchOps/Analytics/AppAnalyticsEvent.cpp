/*
 * Adds the user properties held by AnalyticsSender to an app-analytics event and passes it to the
 * SDK's port.
 */
#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"

#include <utility>

#include "framework/Core/App.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::LaunchOps {

bool IsAppAnalyticsReady() {
  return Core::App::IsInitedAppAnalytics();
}

// Does not test readiness itself, so callers ask IsAppAnalyticsReady() first. The properties are
// appended to this function's own copy of the list.
void SendAppAnalyticsEvent(const std::string& name, std::vector<sdk::AnalyticsParameter> parameters) {
  AnalyticsSender::TryAppendUserPropertiesToParamList(parameters);
  Core::AppPorts::AppAnalytics().LogEvent(name, parameters);
}

}  // namespace Velmorant::LaunchOps

/*
 * Reports currency flows to app analytics; both directions share one helper and differ only in the
 * event name.
 */
#include "framework/LaunchOps/Analytics/ResourceEventHandler_AppAnalytics.h"

#include <vector>

#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"

namespace Velmorant::LaunchOps {

namespace {

// Holds the readiness check and the parameter list in one place, so gains and spendings keep the
// same parameters. A flow that comes while the SDK is not ready is dropped, not queued.
void SendFlow(const char* eventName, const std::string& currency, int32_t amount,
              const std::string& placement, const std::string& itemId) {
  if (!IsAppAnalyticsReady()) return;
  SendAppAnalyticsEvent(eventName, {{"virtual_currency_name", currency},
                                    {"value", int64_t{amount}},
                                    {"placement", placement},
                                    {"item_name", itemId}});
}

}  // namespace

void ResourceEventHandler_AppAnalytics::Source(const std::string& currency, int32_t amount,
                                               const std::string& placement, const std::string& itemId) {
  SendFlow("earn_virtual_currency", currency, amount, placement, itemId);
}

void ResourceEventHandler_AppAnalytics::Sink(const std::string& currency, int32_t amount,
                                             const std::string& placement, const std::string& itemId) {
  SendFlow("spend_virtual_currency", currency, amount, placement, itemId);
}

}  // namespace Velmorant::LaunchOps

/*
 * Reports a purchase to app analytics as one event with six parameters, and drops it without a log
 * line while the SDK is not ready.
 */
#include "framework/LaunchOps/Analytics/PaymentEventHandler_AppAnalytics.h"

#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"

namespace Velmorant::LaunchOps {

// The product name is unused, so the item type and id identify the purchase.
void PaymentEventHandler_AppAnalytics::Send(const std::string&, const std::string& currency, int32_t amount,
                                            const std::string& itemType, const std::string& itemId,
                                            const std::string& cartType) {
  if (!IsAppAnalyticsReady()) return;
  SendAppAnalyticsEvent("in_app_purchase", {{"action", std::string("in_app_purchase")},
                                            {"currency", currency},
                                            {"amount", int64_t{amount}},
                                            {"item_type", itemType},
                                            {"item_id", itemId},
                                            {"cart_type", cartType}});
}

}  // namespace Velmorant::LaunchOps

/*
 * Logs a purchase with all its fields, then records it as a game-analytics business event.
 */
#include "framework/LaunchOps/Analytics/PaymentEventHandler_GameStats.h"

#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

void PaymentEventHandler_GameStats::Send(const std::string& productName, const std::string& currency,
                                         int32_t amount, const std::string& itemType,
                                         const std::string& itemId, const std::string& cartType) {
  DebugLogger::Log(
      "PaymentEventHandler_GameStats", "Send",
      engine::Format("productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4},  "
                     "cartType: {5}",
                     productName, currency, amount, itemType, itemId, cartType));
  // The amount goes on in hundredths, without the division that the attribution and live-ops
  // handlers make. The product name appears in the debug log but not in the event.
  Core::AppPorts::Progression().AddBusinessEvent(currency, amount, itemType, itemId, cartType);
}

}  // namespace Velmorant::LaunchOps

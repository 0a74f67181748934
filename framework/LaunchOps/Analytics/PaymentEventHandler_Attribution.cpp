/*
 * Sends a purchase to attribution as a revenue event, after checking the cents of its price; a
 * rejected purchase is logged as an error and not sent.
 */
#include "framework/LaunchOps/Analytics/PaymentEventHandler_Attribution.h"

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

void PaymentEventHandler_Attribution::Send(const std::string& productName, const std::string& currency,
                                           int32_t amount, const std::string& itemType,
                                           const std::string& itemId, const std::string& cartType) {
  // Dividing by 100.0 keeps the fraction, which an integer division would cut off: 299 becomes
  // 2.99.
  const double price = amount / 100.0;
  const int32_t cents = amount % 100;
  // An amount of 299 leaves 99 and passes; 500 leaves 0 and is rejected. A negative amount leaves
  // a remainder of zero or below, so it is rejected too.
  if (cents != 33 && cents != 66 && cents != 99) {
    engine::Runtime::Current().GetLog().Error(engine::Format(
        "[Velmorant.AnalyticsV2.PaymentEventHandler_Attribution.Send] invalid price: {0},  itemType: "
        "{1},  itemId: {2}",
        price, itemType, itemId));
    return;
  }
  DebugLogger::Log(
      "PaymentEventHandler_Attribution", "Send",
      engine::Format("productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4},  "
                     "cartType: {5}",
                     productName, currency, amount, itemType, itemId, cartType));
  // The caller passes the product's attribution token as its name.
  Core::AppPorts::Attribution().TrackEvent(productName, price, currency);
}

}  // namespace Velmorant::LaunchOps

/*
 * Passes one purchase on to each installed payment handler through Forward, while the protected
 * hooks decide which handlers exist.
 */
#pragma once

#include <cstdint>
#include <string>
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/IPaymentEventHandler.h"

namespace Velmorant::LaunchOps {

// Payments: game stats, app analytics, attribution, live-ops.
class PaymentEventDelegator : public EventDelegator<IPaymentEventHandler> {
 public:
  // The amount stays in hundredths here; a handler that needs a decimal price divides it itself.
  // The lambda refers to the arguments, so it must not outlive this call.
  void Send(const std::string& productName, const std::string& currency, int32_t amount,
            const std::string& itemType, const std::string& itemId, const std::string& cartType) {
    Forward([&](IPaymentEventHandler& handler) {
      handler.Send(productName, currency, amount, itemType, itemId, cartType);
    });
  }

 protected:
  void TryAddDummyHandler() override;
  void TryAddGameStatsHandler() override;
  void TryAddAppAnalyticsHandler() override;
  void TryAddAttribution() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps

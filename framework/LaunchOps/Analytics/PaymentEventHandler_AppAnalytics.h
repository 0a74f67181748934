#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/IPaymentEventHandler.h"

namespace Velmorant::LaunchOps {

// A payment as "in_app_purchase"; nothing while the SDK is not ready.
class PaymentEventHandler_AppAnalytics final : public IPaymentEventHandler {
 public:
  void Send(const std::string& productName, const std::string& currency, int32_t amount,
            const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
};

}  // namespace Velmorant::LaunchOps

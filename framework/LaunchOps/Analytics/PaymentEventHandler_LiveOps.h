#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/IPaymentEventHandler.h"

namespace Velmorant::LaunchOps {

// A payment as a live-ops in-app purchase in the store "Android", always in "USD".
class PaymentEventHandler_LiveOps final : public IPaymentEventHandler {
 public:
  void Send(const std::string& productName, const std::string& currency, int32_t amount,
            const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/IPaymentEventHandler.h"

namespace Velmorant::LaunchOps {

// A payment as an attribution revenue event whose token is the product name, only for prices ending in .33,
// .66 or .99; any other price is logged as invalid.
class PaymentEventHandler_Attribution final : public IPaymentEventHandler {
 public:
  void Send(const std::string& productName, const std::string& currency, int32_t amount,
            const std::string& itemType, const std::string& itemId, const std::string& cartType) override;
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include <cstdint>
#include <string>

#include "framework/LaunchOps/Analytics/IEventHandler.h"

namespace Velmorant::LaunchOps {

// One purchase; `amount` is in hundredths of the currency unit.
class IPaymentEventHandler : public IEventHandler {
 public:
  virtual void Send(const std::string& productName, const std::string& currency, int32_t amount,
                    const std::string& itemType, const std::string& itemId, const std::string& cartType) = 0;
};

}  // namespace Velmorant::LaunchOps

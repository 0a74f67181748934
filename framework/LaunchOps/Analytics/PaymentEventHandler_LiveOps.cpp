#include "framework/LaunchOps/Analytics/PaymentEventHandler_LiveOps.h"

#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

// The given currency is not used: the live-ops purchase is always reported in "USD".
void PaymentEventHandler_LiveOps::Send(const std::string&, const std::string&, int32_t amount,
                                       const std::string& itemType, const std::string& itemId,
                                       const std::string&) {
  Core::AppPorts::LiveOps().SendPurchaseEvent("Android", "USD", amount / 100.0, itemId, itemType);
}

}  // namespace Velmorant::LaunchOps

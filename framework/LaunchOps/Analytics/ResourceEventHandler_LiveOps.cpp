/*
 * Reports currency flows to live-ops as custom events, with a file-local helper that builds the
 * same four parameters for both directions.
 */
#include "framework/LaunchOps/Analytics/ResourceEventHandler_LiveOps.h"

#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

namespace {

void SendFlow(const char* eventName, const std::string& currency, int32_t amount,
              const std::string& placement, const std::string& itemId) {
  // The amount is turned into decimal text like the other values, so 250 is sent as "250". The
  // keys differ from the app-analytics ones: "currency" and "itemId" here, "virtual_currency_name"
  // and "item_name" there.
  Core::AppPorts::LiveOps().SendCustomEvent(eventName, {{"currency", currency},
                                                        {"amount", std::to_string(amount)},
                                                        {"placement", placement},
                                                        {"itemId", itemId}});
}

}  // namespace

void ResourceEventHandler_LiveOps::Source(const std::string& currency, int32_t amount,
                                          const std::string& placement, const std::string& itemId) {
  SendFlow("Source", currency, amount, placement, itemId);
}

void ResourceEventHandler_LiveOps::Sink(const std::string& currency, int32_t amount,
                                        const std::string& placement, const std::string& itemId) {
  SendFlow("Sink", currency, amount, placement, itemId);
}

}  // namespace Velmorant::LaunchOps

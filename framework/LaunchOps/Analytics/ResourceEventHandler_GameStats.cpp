/*
 * Records currency flows as game-analytics resource events, with the direction given by an enum
 * value instead of an event name.
 */
#include "framework/LaunchOps/Analytics/ResourceEventHandler_GameStats.h"

#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

void ResourceEventHandler_GameStats::Source(const std::string& currency, int32_t amount,
                                            const std::string& placement, const std::string& itemId) {
  // The call takes the amount as a float, which holds whole numbers exactly up to 16,777,216; a
  // larger amount may be rounded to a neighbouring value.
  Core::AppPorts::Progression().AddResourceEvent(sdk::ResourceFlow::Source, currency,
                                                 static_cast<float>(amount), placement, itemId);
}

void ResourceEventHandler_GameStats::Sink(const std::string& currency, int32_t amount,
                                          const std::string& placement, const std::string& itemId) {
  Core::AppPorts::Progression().AddResourceEvent(sdk::ResourceFlow::Sink, currency,
                                                 static_cast<float>(amount), placement, itemId);
}

}  // namespace Velmorant::LaunchOps

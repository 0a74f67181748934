/*
 * Joins a design event's texts into one id and hands it to game analytics with the optional value.
 */
#include "framework/LaunchOps/Analytics/DesignEventHandler_GameStats.h"

#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

void DesignEventHandler_GameStats::Handle(const std::vector<std::string>& categories,
                                          const std::string& eventName, std::optional<float> eventValue) {
  std::string id;
  // The separator follows each category, so {shop, offer} with open gives "shop:offer:open", and
  // no categories give just "open".
  for (const std::string& category : categories) id += category + ":";
  id += eventName;
  Core::AppPorts::Progression().AddDesignEvent(id, eventValue);
}

}  // namespace Velmorant::LaunchOps

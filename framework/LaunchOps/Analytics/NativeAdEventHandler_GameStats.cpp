/*
 * Sends each native ad operation twice, first to the engine log and then as a design event.
 */
#include "framework/LaunchOps/Analytics/NativeAdEventHandler_GameStats.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

void NativeAdEventHandler_GameStats::Send(const char* operation, const std::string& placement) {
  engine::Runtime::Current().GetLog().Info(std::string("[NativeAdEventHandler_GameStats.") + operation +
                                           "] " + placement);
  // For operation "Show" and placement "menu" the event name is "NativeAd:Show:menu"; nullopt
  // means it carries no value.
  Core::AppPorts::Progression().AddDesignEvent(std::string("NativeAd:") + operation + ":" + placement,
                                               std::nullopt);
}

}  // namespace Velmorant::LaunchOps

/*
 * Builds a step name from a funnel event, logs it and sends it to game analytics as a design event
 * without a value.
 */
#include "framework/LaunchOps/Analytics/FunnelEventHandler_GameStats.h"

#include <optional>

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

void FunnelEventHandler_GameStats::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                   const std::string& eventLog) {
  // The log text sits between category and action: Tutorial, Start and "intro" give
  // "Tutorial:intro:Start".
  const std::string step = engine::Format("{0}:{1}:{2}", ToString(category), eventLog, ToString(action));
  // Goes straight to the engine log, so the build settings that mute DebugLogger do not apply.
  engine::Runtime::Current().GetLog().Info(
      "[Velmorant.AnalyticsV2.FunnelEventHandler_GameStats.SendFunnelEvent] " + step);
  Core::AppPorts::Progression().AddDesignEvent(step, std::nullopt);
}

}  // namespace Velmorant::LaunchOps

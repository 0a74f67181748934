/*
 * Writes one tagged analytics line to the engine's log when the build settings allow it.
 */
#include "framework/LaunchOps/Analytics/DebugLogger.h"

#include <string>

#include "engine/core/Runtime.h"
#include "framework/BuildTools/BuildSetting.h"

namespace Velmorant::LaunchOps {

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log) {
  using BuildTools::BuildSetting;
  // Either setting is enough to log. The check comes before the text is joined, though the caller
  // has already built its arguments.
  if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) return;
  engine::Runtime::Current().GetLog().Info("[Velmorant.AnalyticsV2." + std::string(className) + "." +
                                           std::string(funcName) + "] " + std::string(log));
}

}  // namespace Velmorant::LaunchOps

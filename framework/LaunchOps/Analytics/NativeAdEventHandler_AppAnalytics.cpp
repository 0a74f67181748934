/*
 * Writes each debug line as "[class.function] text" at info level; funcName must not be null,
 * since it is appended to a string.
 */
#include "framework/LaunchOps/Analytics/NativeAdEventHandler_AppAnalytics.h"

#include "engine/core/Runtime.h"

namespace Velmorant::LaunchOps {

void NativeAdEventHandler_AppAnalytics::Debug(const char* funcName, const std::string& log) const {
  engine::Runtime::Current().GetLog().Info("[" + ClassName() + "." + funcName + "] " + log);
}

}  // namespace Velmorant::LaunchOps

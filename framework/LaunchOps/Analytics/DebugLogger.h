#pragma once

#include <string_view>

namespace Velmorant::LaunchOps {

// The analytics layer's debug lines: "[Velmorant.AnalyticsV2.<className>.<funcName>] <log>", written
// only in a development build or with the release debug log switched on.
class DebugLogger {
 public:
  DebugLogger() = delete;

  static void Log(std::string_view className, std::string_view funcName, std::string_view log);
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Velmorant::LaunchOps::Util {

// Remote-configuration values by key: the row's text, or "" without a row; the typed readers read
// that text with fallback 0.
class StringExtension {
 public:
  StringExtension() = delete;

  static std::string RemoteConfigToString(std::string_view key);
  static int32_t RemoteConfigToInt(std::string_view key);
  static int64_t RemoteConfigToLong(std::string_view key);
  static float RemoteConfigToFloat(std::string_view key);
  static double RemoteConfigToDouble(std::string_view key);
};

}  // namespace Velmorant::LaunchOps::Util

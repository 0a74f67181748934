#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace sdk {

// The result of the app-analytics service's dependency check. Only Available lets it send.
enum class DependencyStatus {
  Available,
  Disabled,
  Invalid,
  Missing,
  PermissionDenied,
  Updating,
  UpdateRequired,
  Other
};

std::string_view ToString(DependencyStatus status);

// One typed event parameter; events keep their parameters in the order given.
struct AnalyticsParameter {
  std::string Name;
  std::variant<std::string, int64_t, double> Value;
};

void AppendArg(std::string& out, DependencyStatus status);
void AppendArg(std::string& out, const AnalyticsParameter& parameter);

}  // namespace sdk

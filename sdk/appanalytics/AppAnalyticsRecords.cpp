/*
 * Appends dependency results and event parameters to a caller's string as readable text.
 */
#include "sdk/appanalytics/AppAnalyticsRecords.h"

#include "sdk/core/CallText.h"

namespace sdk {

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::Disabled:
      return "Disabled";
    case DependencyStatus::Invalid:
      return "Invalid";
    case DependencyStatus::Missing:
      return "Missing";
    case DependencyStatus::PermissionDenied:
      return "PermissionDenied";
    case DependencyStatus::Updating:
      return "Updating";
    case DependencyStatus::UpdateRequired:
      return "UpdateRequired";
    case DependencyStatus::Other:
      return "Other";
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return "Other";
}

void AppendArg(std::string& out, DependencyStatus status) {
  out += ToString(status);
}

void AppendArg(std::string& out, const AnalyticsParameter& parameter) {
  AppendArg(out, parameter.Name);
  out += '=';
  // The generic lambda is compiled for every type the variant can hold, so a new alternative needs
  // an AppendArg overload that accepts it.
  std::visit([&out](const auto& value) { AppendArg(out, value); }, parameter.Value);
}

}  // namespace sdk

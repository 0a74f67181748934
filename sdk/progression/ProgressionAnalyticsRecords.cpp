/*
 * Turns the progression enums into text through tables indexed by the enumerator's value. Each
 * table must list its names in the order the enum declares them.
 */
#include "sdk/progression/ProgressionAnalyticsRecords.h"

#include <array>
#include <string_view>

namespace sdk {
namespace {

// Callers spell out N because a braced list gives nothing to deduce it from.
// ProgressionStatus::Fail has value 2 and picks "Fail"; a value of N or more makes at() throw.
template <size_t N, class Enum>
void AppendName(std::string& out, const std::array<std::string_view, N>& names, Enum value) {
  out += names.at(static_cast<size_t>(value));
}

}  // namespace

void AppendArg(std::string& out, ProgressionStatus status) {
  AppendName<3>(out, {"Start", "Complete", "Fail"}, status);
}

void AppendArg(std::string& out, GameAdAction action) {
  AppendName<6>(out, {"Clicked", "Show", "FailedShow", "RewardReceived", "Request", "Loaded"}, action);
}

void AppendArg(std::string& out, GameAdType type) {
  AppendName<3>(out, {"Interstitial", "RewardedVideo", "Banner"}, type);
}

void AppendArg(std::string& out, NoAdReason reason) {
  AppendName<6>(out, {"Unknown", "Offline", "NoFill", "InternalError", "InvalidRequest", "UnableToPrecache"},
                reason);
}

void AppendArg(std::string& out, ResourceFlow flow) {
  AppendName<2>(out, {"Source", "Sink"}, flow);
}

}  // namespace sdk

/*
 * Turns a custom event's three typed lists into one flat parameter vector and passes it to the
 * app-analytics sender, logging the steps through DebugLogger. Readiness is checked first, so an
 * event that arrives too early is dropped with a log line, not kept for later.
 */
#include "framework/LaunchOps/Analytics/CustomEventHandler_AppAnalytics.h"

#include <vector>

#include "engine/services/text/Format.h"
#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

namespace {

constexpr const char* kClass = "CustomEventHandler_AppAnalytics";
constexpr const char* kFunc = "SendCustomEvent";

// Serves all three parameter types. The log text is formatted on each call, even when DebugLogger
// then discards it.
template <class Param>
void Append(std::vector<sdk::AnalyticsParameter>& parameters, const Param& param) {
  parameters.push_back({param.Name, param.Value});
  DebugLogger::Log(kClass, kFunc, engine::Format("name: {0},  value: {1}", param.Name, param.Value));
}

}  // namespace

void CustomEventHandler_AppAnalytics::SendCustomEvent(const std::string& eventName,
                                                      const CustomEventStringParams& stringParams,
                                                      const CustomEventLongParams& longParams,
                                                      const CustomEventDoubleParams& doubleParams) {
  DebugLogger::Log(kClass, kFunc, "Begin.  eventName: " + eventName);
  if (!IsAppAnalyticsReady()) {
    DebugLogger::Log(kClass, kFunc, "the app-analytics SDK is not ready; not sent: " + eventName);
    return;
  }
  std::vector<sdk::AnalyticsParameter> parameters;
  for (const auto& param : stringParams) {
    // Only empty text is skipped; a long 0 or a double 0.0 is still sent. With strings a="" and
    // b="x" and a long n=0, the vector holds b, then n.
    if (!param.Value.empty()) Append(parameters, param);
  }
  for (const auto& param : longParams) Append(parameters, param);
  for (const auto& param : doubleParams) Append(parameters, param);
  SendAppAnalyticsEvent(eventName, std::move(parameters));
  DebugLogger::Log(kClass, kFunc, "End");
}

}  // namespace Velmorant::LaunchOps

/*
 * Flattens a custom event into text name-value pairs for live-ops, converting numbers on the way.
 * Unlike the app-analytics handler, it makes no readiness check and does not filter out empty
 * strings.
 */
#include "framework/LaunchOps/Analytics/CustomEventHandler_LiveOps.h"

#include <string>

#include "engine/services/text/NumberText.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"

namespace Velmorant::LaunchOps {

void CustomEventHandler_LiveOps::SendCustomEvent(const std::string& eventName,
                                                 const CustomEventStringParams& stringParams,
                                                 const CustomEventLongParams& longParams,
                                                 const CustomEventDoubleParams& doubleParams) {
  sdk::TextParameters parameters;
  // User properties go in first so that an event parameter of the same name wins: with a property
  // level=3 and a long parameter level=7, the event carries "7".
  AnalyticsSender::TryAppendUserPropertiesTo(parameters);
  for (const auto& param : stringParams) SetTextParameter(parameters, param.Name, param.Value);
  for (const auto& param : longParams) SetTextParameter(parameters, param.Name, std::to_string(param.Value));
  for (const auto& param : doubleParams)
    SetTextParameter(parameters, param.Name, engine::ShortestText(param.Value));
  Core::AppPorts::LiveOps().SendCustomEvent(eventName, parameters);
}

}  // namespace Velmorant::LaunchOps

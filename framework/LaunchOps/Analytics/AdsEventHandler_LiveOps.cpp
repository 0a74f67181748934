/*
 * Reports one ad kind's operations to the live-ops service as custom events that share the kind's
 * event name and are told apart by an "action" value. Plain and Failed build the common forms,
 * while clicks and revenue build their own around the ad unit id. Show and Complete can also track
 * an ad view, each when its own optional view setting is present.
 */
#include "framework/LaunchOps/Analytics/AdsEventHandler_LiveOps.h"

#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"

namespace Velmorant::LaunchOps {

void AdsEventHandler_LiveOps::Plain(const char* action, const std::string& placement) {
  Core::AppPorts::LiveOps().SendCustomEvent(_eventName, {{"action", action}, {"placement", placement}});
}

// The error is spread over three text values, so the numeric code is converted: -3 is sent as
// "-3".
void AdsEventHandler_LiveOps::Failed(const char* action, const std::string& placement,
                                     const ErrorInfo& error) {
  Core::AppPorts::LiveOps().SendCustomEvent(_eventName,
                                            {{"action", action},
                                             {"placement", placement},
                                             {"error_type", std::string(ToString(error.ErrorFromType))},
                                             {"error_code", std::to_string(error.ErrorCode)},
                                             {"error_str", error.ErrorStr}});
}

// The view is tracked before the custom event, and _viewOnShow is dereferenced only after the test
// that it is set. Without it the custom event is still sent.
void AdsEventHandler_LiveOps::Show(const std::string& placement) {
  if (_viewOnShow) Core::AppPorts::LiveOps().TrackAdView(*_viewOnShow, placement);
  Plain("Show", placement);
}

// Uses a separate setting from Show; a kind with both set tracks one view at the show and another
// at completion.
void AdsEventHandler_LiveOps::Complete(const std::string& placement) {
  if (_viewOnComplete) Core::AppPorts::LiveOps().TrackAdView(*_viewOnComplete, placement);
  Plain("Complete", placement);
}

void AdsEventHandler_LiveOps::Click(const std::string& adUnitId) {
  Core::AppPorts::LiveOps().SendCustomEvent(_eventName, {{"action", "Click"}, {"unit_id", adUnitId}});
}

// "unit_id" comes from the argument, not from info.AdUnitId, while the rest comes from info.
// Revenue is formatted as text like the other values, and no currency goes with it.
void AdsEventHandler_LiveOps::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
  Core::AppPorts::LiveOps().SendCustomEvent(_eventName, {{"action", "RevenuePaid"},
                                                         {"unit_id", adUnitId},
                                                         {"placement", info.Placement},
                                                         {"network_name", info.NetworkName},
                                                         {"network_placement", info.NetworkPlacement},
                                                         {"revenue", engine::Format("{0}", info.Revenue)}});
}

}  // namespace Velmorant::LaunchOps

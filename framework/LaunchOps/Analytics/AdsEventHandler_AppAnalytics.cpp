/*
 * Reports one ad kind's operations to app analytics, each with a debug line before the event.
 * Ordinary operations go through Plain and failures through Fail, both sending under the kind's
 * event name with an action that tells the operations apart. Plain events also say whether the
 * kind is still before its first show, a flag kept in the key-value store and cleared by Show.
 * Clicks and revenue take their own path because they carry an ad unit id.
 */
#include "framework/LaunchOps/Analytics/AdsEventHandler_AppAnalytics.h"

#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/text/Format.h"
#include "framework/Core/AppPorts.h"
#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"
#include "framework/LaunchOps/Analytics/AppAnalyticsHelper.h"
#include "framework/LaunchOps/Analytics/DebugLogger.h"

namespace Velmorant::LaunchOps {

// Handlers given the same firstKey share one first flag, so kinds that are to be tracked
// separately need different keys.
AdsEventHandler_AppAnalytics::AdsEventHandler_AppAnalytics(std::string className,
                                                           EAppAnalyticsEvent eventName, std::string firstKey,
                                                           EAppAnalyticsAction showAction)
    : _className(std::move(className)),
      _eventName(eventName),
      _firstKey(std::move(firstKey)),
      _showAction(showAction) {}

// A missing key reads as 1, so the flag is true until a show has stored 0; any stored value other
// than 1 also counts as not first.
bool AdsEventHandler_AppAnalytics::IsFirst() const {
  return engine::Runtime::Current().Preferences().GetInt(_firstKey, 1) == 1;
}

void AdsEventHandler_AppAnalytics::Debug(const char* funcName, const std::string& log) const {
  DebugLogger::Log(_className, funcName, log);
}

// The flag is read once, so the debug line and the event agree on it.
void AdsEventHandler_AppAnalytics::Plain(const char* funcName, EAppAnalyticsAction action,
                                         const std::string& placement) {
  const bool first = IsFirst();
  Debug(funcName, engine::Format("placement: {0},  isFirst: {1}", placement, first));
  AppAnalyticsHelper::SendEvent(_eventName, action, placement, first);
}

// Failure events carry the error in place of the first flag. The debug line gives it as
// code:origin:text, so code 3 with the text "no fill" starts with 3 and ends with "no fill".
void AdsEventHandler_AppAnalytics::Fail(const char* funcName, EAppAnalyticsAction action,
                                        const std::string& placement, const ErrorInfo& error) {
  Debug(funcName, engine::Format("placement: {0},  {1}:{2}:{3}", placement, error.ErrorCode,
                                 ToString(error.ErrorFromType), error.ErrorStr));
  AppAnalyticsHelper::SendFailEvent(_eventName, action, placement, error);
}

void AdsEventHandler_AppAnalytics::Load(const std::string& placement) {
  Plain("Load", EAppAnalyticsAction::load, placement);
}
void AdsEventHandler_AppAnalytics::FailedToLoad(const std::string& placement, const ErrorInfo& error) {
  Fail("FailedToLoad", EAppAnalyticsAction::fail_load, placement, error);
}
void AdsEventHandler_AppAnalytics::Loaded(const std::string& placement) {
  Plain("Loaded", EAppAnalyticsAction::loaded, placement);
}
void AdsEventHandler_AppAnalytics::Prompt(const std::string& placement) {
  Plain("Prompt", EAppAnalyticsAction::prompt, placement);
}
void AdsEventHandler_AppAnalytics::Start(const std::string& placement) {
  Plain("Start", EAppAnalyticsAction::start, placement);
}
void AdsEventHandler_AppAnalytics::FailedToStart(const std::string& placement, const ErrorInfo& error) {
  Fail("FailedToStart", EAppAnalyticsAction::fail_start, placement, error);
}
// Plain must run before the flag is cleared, or even the first show would be reported as not
// first. With an empty store, the first Show sends true and stores 0; the Complete that follows
// it, and later shows, send false. A failed show leaves the flag alone, so the next successful one
// still counts as first.
void AdsEventHandler_AppAnalytics::Show(const std::string& placement) {
  Plain("Show", _showAction, placement);
  engine::Runtime::Current().Preferences().SetInt(_firstKey, 0);
}
void AdsEventHandler_AppAnalytics::FailedToShow(const std::string& placement, const ErrorInfo& error) {
  Fail("FailedToShow", EAppAnalyticsAction::fail_show, placement, error);
}
void AdsEventHandler_AppAnalytics::Complete(const std::string& placement) {
  Plain("Complete", EAppAnalyticsAction::complete, placement);
}
void AdsEventHandler_AppAnalytics::FailedToComplete(const std::string& placement, const ErrorInfo& error) {
  Fail("FailedToComplete", EAppAnalyticsAction::fail_complete, placement, error);
}

// The ad unit id goes in the argument where the other operations pass the placement. A click reads
// the first flag but does not change it.
void AdsEventHandler_AppAnalytics::Click(const std::string& adUnitId) {
  Debug("Click", "adUnitId: " + adUnitId);
  AppAnalyticsHelper::SendEvent(_eventName, EAppAnalyticsAction::click, adUnitId, IsFirst());
}

// The id passed in reaches just the debug line, which prints it beside the id held in info so that
// the two can be compared; the event is built from info alone, without the kind's event name or
// first flag.
void AdsEventHandler_AppAnalytics::RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
  Debug("RevenuePaid",
        engine::Format("adUnitId: {0},  revenue: {1},  networkName: {2},  adUnitId: {3},  placement: {4}",
                       adUnitId, info.Revenue, info.NetworkName, info.AdUnitId, info.Placement));
  AppAnalyticsHelper::RevenuePaid(info);
}

void AdsEventHandler_AppAnalytics::SendImpressionInvalid(const RevenuePaidInfo& info,
                                                         const std::string& adType) const {
  // Until app analytics is ready the report is dropped; it is not kept for a later attempt.
  if (!IsAppAnalyticsReady()) return;
  Core::AppPorts::AppAnalytics().LogEvent(std::string(ToString(EAppAnalyticsEvent::ad_impression_invalid)),
                                          {{"ad_platform", AnalyticsSender::ADS_SDK_NAME()},
                                           {"ad_source", info.NetworkName},
                                           {"ad_unit_name", info.AdUnitId},
                                           {"ad_format", info.NetworkPlacement},
                                           {"ad_type", adType},
                                           {"currency", std::string("USD")},
                                           {"value", info.Revenue},
                                           {"revenue", info.Revenue}});
}

}  // namespace Velmorant::LaunchOps

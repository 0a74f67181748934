/*
 * Builds the parameter lists of the ad events and sends them through SendAppAnalyticsEvent(),
 * which adds the user properties. Each method first asks IsAppAnalyticsReady() and drops the event
 * when the answer is no, so nothing is delivered later. None of them initialises AnalyticsSender.
 */
#include "framework/LaunchOps/Analytics/AppAnalyticsHelper.h"

#include <cstdint>

#include "framework/LaunchOps/Analytics/AnalyticsSender.h"
#include "framework/LaunchOps/Analytics/AppAnalyticsEvent.h"

namespace Velmorant::LaunchOps {

void AppAnalyticsHelper::SendEvent(EAppAnalyticsEvent eventName, EAppAnalyticsAction action,
                                   const std::string& placement, bool isFirst) {
  if (!IsAppAnalyticsReady()) return;
  // ToString() returns a string_view, which does not convert to std::string implicitly, hence the
  // explicit strings here and below.
  SendAppAnalyticsEvent(std::string(ToString(eventName)), {{"action", std::string(ToString(action))},
                                                           {"placement", placement},
                                                           {"is_first", int64_t{isFirst ? 1 : 0}}});
}

void AppAnalyticsHelper::SendFailEvent(EAppAnalyticsEvent eventName, EAppAnalyticsAction action,
                                       const std::string& placement, const ErrorInfo& errorInfo) {
  if (!IsAppAnalyticsReady()) return;
  SendAppAnalyticsEvent(std::string(ToString(eventName)),
                        {{"action", std::string(ToString(action))},
                         {"placement", placement},
                         {"fail_platform", std::string(ToString(errorInfo.ErrorFromType))},
                         {"fail_code", std::to_string(errorInfo.ErrorCode)}});
}

void AppAnalyticsHelper::RevenuePaid(const RevenuePaidInfo& info) {
  if (!IsAppAnalyticsReady()) return;
  // The amount goes out unconverted under the fixed currency "USD", so info.Revenue has to be in
  // US dollars already. "value" and "revenue" carry the same number.
  SendAppAnalyticsEvent("ad_impression", {{"ad_platform", AnalyticsSender::ADS_SDK_NAME()},
                                          {"ad_source", info.NetworkName},
                                          {"ad_unit_name", info.AdUnitId},
                                          {"ad_format", info.NetworkPlacement},
                                          {"currency", std::string("USD")},
                                          {"value", info.Revenue},
                                          {"revenue", info.Revenue}});
}

}  // namespace Velmorant::LaunchOps

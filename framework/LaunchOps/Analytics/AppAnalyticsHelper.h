#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/AppAnalyticsEnums.h"
#include "framework/LaunchOps/Analytics/ErrorInfo.h"
#include "framework/LaunchOps/Analytics/RevenuePaidInfo.h"

namespace Velmorant::LaunchOps {

// The ad events of the app-analytics SDK. Each sends nothing until the SDK passed its dependency
// check.
class AppAnalyticsHelper {
 public:
  AppAnalyticsHelper() = delete;

  // "action", "placement", "is_first" (1 or 0), then the user properties.
  static void SendEvent(EAppAnalyticsEvent eventName, EAppAnalyticsAction action,
                        const std::string& placement, bool isFirst);
  // "action", "placement", "fail_platform", "fail_code", then the user properties; the error text
  // is not sent.
  static void SendFailEvent(EAppAnalyticsEvent eventName, EAppAnalyticsAction action,
                            const std::string& placement, const ErrorInfo& errorInfo);
  // The SDK's ad-impression event "ad_impression" with the revenue in "USD".
  static void RevenuePaid(const RevenuePaidInfo& info);
};

}  // namespace Velmorant::LaunchOps

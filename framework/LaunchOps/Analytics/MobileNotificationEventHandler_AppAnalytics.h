#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/IMobileNotificationEventHandler.h"

namespace Velmorant::LaunchOps {

// A notification action as the app-analytics event "notification"; nothing while the SDK is not ready.
class MobileNotificationEventHandler_AppAnalytics final : public IMobileNotificationEventHandler {
 public:
  void Send(const std::string& action, const std::string& placement) override;
};

}  // namespace Velmorant::LaunchOps

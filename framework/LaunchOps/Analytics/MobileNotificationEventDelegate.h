/*
 * Passes a notification action and its placement on to the installed handlers through Forward.
 */
#pragma once

#include <cstdint>
#include <string>
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/IMobileNotificationEventHandler.h"

namespace Velmorant::LaunchOps {

// Notification events: app analytics.
class MobileNotificationEventDelegate : public EventDelegator<IMobileNotificationEventHandler> {
 public:
  // The lambda holds references to both strings, so it is valid only while this call runs and must
  // not be stored.
  void Send(const std::string& action, const std::string& placement) {
    Forward([&](IMobileNotificationEventHandler& handler) { handler.Send(action, placement); });
  }

 protected:
  void TryAddDummyHandler() override;
  void TryAddAppAnalyticsHandler() override;
};

}  // namespace Velmorant::LaunchOps

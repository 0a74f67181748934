/*
 * Fans one custom event out to the installed handlers, passing the same name and three typed lists
 * to each. Before Init() or after Release() Send does nothing.
 */
#pragma once

#include <cstdint>
#include <string>
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/ICustomEventHandler.h"

namespace Velmorant::LaunchOps {

// Custom events: app analytics, live-ops. Absent and empty parameter lists behave alike.
class CustomEventDelegator : public EventDelegator<ICustomEventHandler> {
 public:
  void Send(const std::string& eventName, const CustomEventStringParams& stringParams = {},
            const CustomEventLongParams& longParams = {}, const CustomEventDoubleParams& doubleParams = {}) {
    // Capturing by reference is enough because Forward runs the lambda before Send returns, while
    // even the defaulted lists still exist.
    Forward([&](ICustomEventHandler& handler) {
      handler.SendCustomEvent(eventName, stringParams, longParams, doubleParams);
    });
  }

 protected:
  void TryAddDummyHandler() override;
  void TryAddAppAnalyticsHandler() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps

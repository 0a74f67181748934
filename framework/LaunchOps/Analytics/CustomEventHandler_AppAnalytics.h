#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/ICustomEventHandler.h"

namespace Velmorant::LaunchOps {

// A custom event to app analytics: string parameters with a value, then long and double ones, then the user
// properties. Nothing while the SDK is not ready.
class CustomEventHandler_AppAnalytics final : public ICustomEventHandler {
 public:
  void SendCustomEvent(const std::string& eventName, const CustomEventStringParams& stringParams,
                       const CustomEventLongParams& longParams,
                       const CustomEventDoubleParams& doubleParams) override;
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/ICustomEventHandler.h"

namespace Velmorant::LaunchOps {

// A custom event to live-ops as a text dictionary: the user properties, then the string, long and double
// parameters, a later name replacing an earlier one.
class CustomEventHandler_LiveOps final : public ICustomEventHandler {
 public:
  void SendCustomEvent(const std::string& eventName, const CustomEventStringParams& stringParams,
                       const CustomEventLongParams& longParams,
                       const CustomEventDoubleParams& doubleParams) override;
};

}  // namespace Velmorant::LaunchOps

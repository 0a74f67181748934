#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/CustomEventParam.h"
#include "framework/LaunchOps/Analytics/IEventHandler.h"

namespace Velmorant::LaunchOps {

// A named event with typed parameters; an absent list is an empty one.
class ICustomEventHandler : public IEventHandler {
 public:
  virtual void SendCustomEvent(const std::string& eventName, const CustomEventStringParams& stringParams,
                               const CustomEventLongParams& longParams,
                               const CustomEventDoubleParams& doubleParams) = 0;
};

}  // namespace Velmorant::LaunchOps

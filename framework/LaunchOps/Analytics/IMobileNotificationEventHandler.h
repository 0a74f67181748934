#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/IEventHandler.h"

namespace Velmorant::LaunchOps {

// A notification action at a placement.
class IMobileNotificationEventHandler : public IEventHandler {
 public:
  virtual void Send(const std::string& action, const std::string& placement) = 0;
};

}  // namespace Velmorant::LaunchOps

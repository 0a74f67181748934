/*
 * Declares the single call that hands a funnel step, made of a category, an action and a log text,
 * to a handler.
 */
#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/FunnelEnums.h"
#include "framework/LaunchOps/Analytics/IEventHandler.h"

namespace Velmorant::LaunchOps {

// One funnel step.
class IFunnelEventHandler : public IEventHandler {
 public:
  virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                               const std::string& eventLog) = 0;
};

}  // namespace Velmorant::LaunchOps

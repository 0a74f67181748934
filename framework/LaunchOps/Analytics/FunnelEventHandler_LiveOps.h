#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/IFunnelEventHandler.h"

namespace Velmorant::LaunchOps {

// A funnel step as a live-ops custom event named "<category>:<eventLog>:<action>", without parameters.
class FunnelEventHandler_LiveOps final : public IFunnelEventHandler {
 public:
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override;
};

}  // namespace Velmorant::LaunchOps

#pragma once

#include <string>

#include "framework/LaunchOps/Analytics/IFunnelEventHandler.h"

namespace Velmorant::LaunchOps {

// A funnel step as a game-analytics design event named "<category>:<eventLog>:<action>".
class FunnelEventHandler_GameStats final : public IFunnelEventHandler {
 public:
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override;
};

}  // namespace Velmorant::LaunchOps

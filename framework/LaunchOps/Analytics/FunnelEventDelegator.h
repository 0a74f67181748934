/*
 * Passes a funnel step's category, action and log text to each installed handler, which makes its
 * own event from them. A step sent before Init() or after Release() is dropped silently.
 */
#pragma once

#include <cstdint>
#include <string>
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/IFunnelEventHandler.h"

namespace Velmorant::LaunchOps {

// Funnel steps: game stats, live-ops.
class FunnelEventDelegator : public EventDelegator<IFunnelEventHandler> {
 public:
  void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) {
    Forward([&](IFunnelEventHandler& handler) { handler.SendFunnelEvent(category, action, eventLog); });
  }

 protected:
  void TryAddDummyHandler() override;
  void TryAddGameStatsHandler() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps

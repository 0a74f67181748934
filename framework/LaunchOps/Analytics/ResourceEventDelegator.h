/*
 * Passes currency gains and spendings on to the installed handlers, keeping the two directions
 * apart down to the handler call.
 */
#pragma once

#include <cstdint>
#include <string>
#include "framework/LaunchOps/Analytics/EventDelegator.h"
#include "framework/LaunchOps/Analytics/IResourceEventHandler.h"

namespace Velmorant::LaunchOps {

// Resource events: game stats, app analytics, live-ops.
class ResourceEventDelegator : public EventDelegator<IResourceEventHandler> {
 public:
  // The lambda borrows the arguments by reference, so it is valid only during this call; Sink
  // works the same way. Neither method checks the amount or the texts first.
  void Source(const std::string& currency, int32_t amount, const std::string& placement,
              const std::string& itemId) {
    Forward([&](IResourceEventHandler& handler) { handler.Source(currency, amount, placement, itemId); });
  }
  void Sink(const std::string& currency, int32_t amount, const std::string& placement,
            const std::string& itemId) {
    Forward([&](IResourceEventHandler& handler) { handler.Sink(currency, amount, placement, itemId); });
  }

 protected:
  void TryAddDummyHandler() override;
  void TryAddGameStatsHandler() override;
  void TryAddAppAnalyticsHandler() override;
  void TryAddLiveOps() override;
};

}  // namespace Velmorant::LaunchOps

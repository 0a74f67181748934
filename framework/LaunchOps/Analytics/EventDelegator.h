#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/LaunchOps/Analytics/IEventDelegator.h"

namespace Velmorant::LaunchOps {

// Forwards each call of one event kind, unchanged, to its handlers in order: one handler per
// analytics SDK. Init() asks the add operations in a fixed order (dummy, game stats, app analytics,
// attribution, funnel, live-ops); a concrete delegator overrides those of the SDKs it serves.
template <class T>
class EventDelegator : public IEventDelegator {
 public:
  void Init() final {
    if (_handlers) return;
    _handlers.emplace();
    TryAddDummyHandler();
    TryAddGameStatsHandler();
    TryAddAppAnalyticsHandler();
    TryAddAttribution();
    TryAddFunnel();
    TryAddLiveOps();
  }
  void Release() final { _handlers.reset(); }

  size_t HandlerCount() const { return _handlers ? _handlers->size() : 0; }

 protected:
  virtual void TryAddDummyHandler() {}
  virtual void TryAddGameStatsHandler() {}
  virtual void TryAddAppAnalyticsHandler() {}
  virtual void TryAddAttribution() {}
  virtual void TryAddFunnel() {}
  virtual void TryAddLiveOps() {}

  void AddHandler(std::unique_ptr<T> handler) { _handlers->push_back(std::move(handler)); }

  // Calls `call` on each handler held when the call began, in order. A handler's failure is the
  // caller's.
  template <class Call>
  void Forward(Call&& call) {
    if (!_handlers || _handlers->empty()) return;
    const size_t count = _handlers->size();
    for (size_t i = 0; i < count && _handlers && i < _handlers->size(); ++i) call(*(*_handlers)[i]);
  }

 private:
  std::optional<std::vector<std::unique_ptr<T>>> _handlers;
};

}  // namespace Velmorant::LaunchOps

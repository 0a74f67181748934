#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CoreLib/Runtime/Core/EventHandlers.h"
#include "CoreLib/Runtime/Core/EventValue.h"
#include "engine/core/Callback.h"

namespace vn::corelib {

// One event bus: handlers by event id and payload count (0 to MAX_PARAMS), delivered in the order
// they were added. Adding a handler that is there already moves it to the end; all handlers of one
// id and count share one signature, and a handler of another signature is refused with an error.
//
// A dispatcher never runs two dispatches inside each other: an event raised while one of its
// dispatches runs is deferred to the next pass of the delayed-call scheduler (the warning
// "[KEvent] Nested event dispatching {random} --> delaying: {count}"), with the values and the
// handler list taken when it was raised. A failed conversion or a handler's exception ends that
// dispatch with a warning of its text. Main thread only.
class EventDispatcher {
 public:
  static constexpr int32_t MAX_PARAMS = 3;
  using Pairs = std::vector<std::pair<std::string, engine::Action<>>>;

  template <class... Args>
  requires(sizeof...(Args) <= MAX_PARAMS) void AddListener(std::string_view eventName,
                                                           const engine::Action<Args...>& handler) {
    Edit<Args...>(eventName, handler, true);
  }
  template <class... Args>
  requires(sizeof...(Args) <= MAX_PARAMS) void RemoveListener(std::string_view eventName,
                                                              const engine::Action<Args...>& handler) {
    Edit<Args...>(eventName, handler, false);
  }
  // Parameterless handlers, added or removed in list order.
  void AddListeners(const Pairs& pairs);
  void RemoveListeners(const Pairs& pairs);

  template <class... Ts>
  requires(sizeof...(Ts) <= MAX_PARAMS) void Dispatch(std::string_view eventName, Ts&&... values) {
    const std::array<EventValue, sizeof...(Ts)> boxed{EventValue::Box(std::forward<Ts>(values))...};
    DispatchSlot(eventName, sizeof...(Ts), boxed);
  }

  // Empties every slot of the id.
  void Clear(std::string_view eventName);
  // Forgets every id and the dispatching state; deferred dispatches stay queued.
  void Reset();

 private:
  using Slots = std::array<std::shared_ptr<const EventHandlersBase>, MAX_PARAMS + 1>;
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  template <class... Args>
  void Edit(std::string_view eventName, const engine::Action<Args...>& handler, bool add);
  Slots* Get(std::string_view eventName, bool autoNew);
  void RefuseSignature(std::string_view eventName, size_t nParams) const;

  void DispatchSlot(std::string_view eventName, size_t nParams, std::span<const EventValue> values);
  void TryDispatch(const std::shared_ptr<const EventHandlersBase>& handlers,
                   std::span<const EventValue> values);
  void Defer(std::shared_ptr<const EventHandlersBase> handlers, std::vector<EventValue> values);

  std::unordered_map<std::string, Slots, TextHash, std::equal_to<>> _map;
  bool _dispatching = false;
  int32_t _delayCount = 0;
};

template <class... Args>
void EventDispatcher::Edit(std::string_view eventName, const engine::Action<Args...>& handler, bool add) {
  if (!handler) return;
  Slots* slots = Get(eventName, add);
  if (slots == nullptr) return;
  std::shared_ptr<const EventHandlersBase>& slot = (*slots)[sizeof...(Args)];
  if (!slot) {
    if (add) slot = EventHandlers<Args...>().With(handler, true);
    return;
  }
  const auto* handlers = dynamic_cast<const EventHandlers<Args...>*>(slot.get());
  if (handlers == nullptr) {
    RefuseSignature(eventName, sizeof...(Args));
    return;
  }
  std::shared_ptr<const EventHandlersBase> edited = handlers->With(handler, add);
  slot = edited->Empty() ? nullptr : std::move(edited);
}

}  // namespace vn::corelib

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
  EventDispatcher() : _generation(NextGeneration()) {}
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  ~EventDispatcher();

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

  // The handlers of one id by payload count, found once: see KEvent::Channel.
  class Slots : public std::array<std::shared_ptr<const EventHandlersBase>, MAX_PARAMS + 1> {};
  Slots& SlotsOf(std::string_view eventName) { return *Get(eventName, true); }
  // Where a holder found an id's slots in a dispatcher. The dispatcher empties every resolution it
  // handed out when it forgets its ids (Reset) or is destroyed, so a holder that finds its
  // resolution set may use it without looking the id up. The holder gives it back (Release) before
  // it goes.
  struct Resolution {
    EventDispatcher* dispatcher = nullptr;
    Slots* slots = nullptr;
  };
  void Resolve(std::string_view eventName, Resolution& resolution);
  void Release(Resolution& resolution);
  // Changes whenever the dispatcher forgets its ids, so that a resolved id can tell it is stale.
  uint64_t Generation() const { return _generation; }
  // Dispatch for a resolved id: handlers of exactly the values' types are called with them as they
  // are; otherwise the values are boxed and converted as above.
  template <class... Ts>
  requires(sizeof...(Ts) <= MAX_PARAMS) void DispatchTo(Slots& slots, std::string_view eventName,
                                                        const Ts&... values) {
    const EventHandlersBase* handlers = slots[sizeof...(Ts)].get();
    if (handlers == nullptr) return;
    if (const auto* typed = handlers->template As<Ts...>(); typed != nullptr && !_dispatching) {
      BeginDispatch();
      try {
        typed->Call(values...);
      } catch (...) {
        WarnFailedDispatch();
      }
      EndDispatch();
      return;
    }
    Dispatch(eventName, values...);
  }

  // Empties every slot of the id.
  void Clear(std::string_view eventName);
  // Forgets every id and the dispatching state; deferred dispatches stay queued.
  void Reset();

 private:
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  static uint64_t NextGeneration();
  // A dispatch holds its list by plain pointer; a list replaced while one runs is kept until the
  // outermost dispatch ends.
  void Retire(std::shared_ptr<const EventHandlersBase>& slot);
  void BeginDispatch() {
    _dispatching = true;
    ++_invoking;
  }
  void EndDispatch() {
    _dispatching = false;
    if (--_invoking == 0) _retired.clear();
  }
  void WarnFailedDispatch() const;

  template <class... Args>
  void Edit(std::string_view eventName, const engine::Action<Args...>& handler, bool add);
  Slots* Get(std::string_view eventName, bool autoNew);
  void RefuseSignature(std::string_view eventName, size_t nParams) const;

  void DispatchSlot(std::string_view eventName, size_t nParams, std::span<const EventValue> values);
  void TryDispatch(const std::shared_ptr<const EventHandlersBase>& handlers,
                   std::span<const EventValue> values);
  void Defer(std::shared_ptr<const EventHandlersBase> handlers, std::vector<EventValue> values);

  std::unordered_map<std::string, Slots, TextHash, std::equal_to<>> _map;
  std::vector<std::shared_ptr<const EventHandlersBase>> _retired;
  std::vector<Resolution*> _resolutions;
  uint64_t _generation;
  bool _dispatching = false;
  int32_t _invoking = 0;
  int32_t _delayCount = 0;
};

template <class... Args>
void EventDispatcher::Edit(std::string_view eventName, const engine::Action<Args...>& handler, bool add) {
  if (!handler) return;
  Slots* slots = Get(eventName, add);
  if (slots == nullptr) return;
  std::shared_ptr<const EventHandlersBase>& slot = (*slots)[sizeof...(Args)];
  Retire(slot);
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

#include "CoreLib/Runtime/Core/EventDispatcher.h"

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

void EventDispatcher::AddListeners(const Pairs& pairs) {
  for (const auto& [eventName, handler] : pairs) AddListener(eventName, handler);
}

void EventDispatcher::RemoveListeners(const Pairs& pairs) {
  for (const auto& [eventName, handler] : pairs) RemoveListener(eventName, handler);
}

void EventDispatcher::Clear(std::string_view eventName) {
  if (Slots* slots = Get(eventName, false)) *slots = Slots{};
}

void EventDispatcher::Reset() {
  _dispatching = false;
  _map.clear();
}

EventDispatcher::Slots* EventDispatcher::Get(std::string_view eventName, bool autoNew) {
  if (const auto found = _map.find(eventName); found != _map.end()) return &found->second;
  if (!autoNew) return nullptr;
  return &_map.emplace(std::string(eventName), Slots{}).first->second;
}

void EventDispatcher::RefuseSignature(std::string_view eventName, size_t nParams) const {
  engine::Runtime::Current().GetLog().Error("[KEvent] The handlers of \"" + std::string(eventName) +
                                            "\" with " + std::to_string(nParams) +
                                            " values take other parameter types: handler refused");
}

void EventDispatcher::DispatchSlot(std::string_view eventName, size_t nParams,
                                   std::span<const EventValue> values) {
  const Slots* slots = Get(eventName, false);
  if (slots == nullptr || !(*slots)[nParams]) return;
  TryDispatch((*slots)[nParams], values);
}

void EventDispatcher::TryDispatch(const std::shared_ptr<const EventHandlersBase>& handlers,
                                  std::span<const EventValue> values) {
  if (_dispatching) {
    Defer(handlers, std::vector<EventValue>(values.begin(), values.end()));
    return;
  }
  // Held here: a handler may replace the slot's list while it runs.
  const std::shared_ptr<const EventHandlersBase> snapshot = handlers;
  _dispatching = true;
  try {
    snapshot->Invoke(values);
  } catch (...) {
    engine::Runtime::Current().GetLog().Warning(CurrentExceptionText());
  }
  _dispatching = false;
}

void EventDispatcher::Defer(std::shared_ptr<const EventHandlersBase> handlers,
                            std::vector<EventValue> values) {
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.GetLog().Warning("[KEvent] Nested event dispatching " +
                           std::to_string(runtime.Random().Range(0, 10000)) +
                           " --> delaying: " + std::to_string(_delayCount));
  ++_delayCount;
  KAsync::WaitUntil([this] { return !_dispatching; },
                    [this, handlers = std::move(handlers), values = std::move(values)] {
                      if (_dispatching) {
                        engine::Runtime::Current().GetLog().Warning("Something wrong? still dispatching??? ");
                        return;
                      }
                      TryDispatch(handlers, values);
                      --_delayCount;
                    },
                    0);
}

}  // namespace vn::corelib

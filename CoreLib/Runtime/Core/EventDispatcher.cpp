/*
 * Keeps handler lists by event id and payload count and delivers boxed values to them.
 * DispatchSlot finds the list, and TryDispatch either runs it between BeginDispatch and
 * EndDispatch or, when a dispatch is already running, passes it to Defer, which comes back to
 * TryDispatch later. Edits made by a running handler go through Retire, so the list being walked
 * outlives its slot.
 */
#include "CoreLib/Runtime/Core/EventDispatcher.h"

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

EventDispatcher::~EventDispatcher() {
  for (Resolution* resolution : _resolutions) *resolution = Resolution{};
}

void EventDispatcher::Resolve(std::string_view eventName, Resolution& resolution) {
  // Giving the old place back first keeps this address listed at most once, also when another
  // dispatcher had resolved it.
  if (resolution.dispatcher != nullptr) resolution.dispatcher->Release(resolution);
  // The pointer stays good while other ids are added, since unordered_map does not move its
  // elements on a rehash. Clear empties the slots in place; only Reset and the destructor end
  // their life, and both empty the resolution.
  resolution.slots = Get(eventName, true);
  resolution.dispatcher = this;
  _resolutions.push_back(&resolution);
}

void EventDispatcher::Release(Resolution& resolution) {
  if (resolution.dispatcher != this) return;
  std::erase(_resolutions, &resolution);
  resolution = Resolution{};
}

void EventDispatcher::AddListeners(const Pairs& pairs) {
  for (const auto& [eventName, handler] : pairs) AddListener(eventName, handler);
}

void EventDispatcher::RemoveListeners(const Pairs& pairs) {
  for (const auto& [eventName, handler] : pairs) RemoveListener(eventName, handler);
}

uint64_t EventDispatcher::NextGeneration() {
  static uint64_t last = 0;
  return ++last;
}

void EventDispatcher::Retire(std::shared_ptr<const EventHandlersBase>& slot) {
  if (_invoking > 0 && slot) _retired.push_back(slot);
}

void EventDispatcher::Clear(std::string_view eventName) {
  if (Slots* slots = Get(eventName, false)) {
    for (auto& slot : *slots) Retire(slot);
    *slots = Slots{};
  }
}

void EventDispatcher::Reset() {
  for (auto& [eventName, slots] : _map) {
    for (auto& slot : slots) Retire(slot);
  }
  // A handler may call Reset, after which a new dispatch can start inside the old one: _invoking
  // then goes 1, 2, 1, 0, and _retired is emptied only at 0.
  _dispatching = false;
  for (Resolution* resolution : _resolutions) *resolution = Resolution{};
  _resolutions.clear();
  _map.clear();
  _generation = NextGeneration();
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
    // The span may view the sender's local array, gone by the time the delayed call runs, so the
    // values are copied.
    Defer(handlers, std::vector<EventValue>(values.begin(), values.end()));
    return;
  }
  // `handlers` may be the slot itself, which a handler may replace while it runs: the list is kept
  // alive by Retire.
  const EventHandlersBase* list = handlers.get();
  BeginDispatch();
  try {
    list->Invoke(values);
  } catch (...) {
    WarnFailedDispatch();
  }
  // Reached after a caught exception too; skipping it would leave _dispatching set and defer later
  // events.
  EndDispatch();
}

void EventDispatcher::WarnFailedDispatch() const {
  engine::Runtime::Current().GetLog().Warning(CurrentExceptionText());
}

void EventDispatcher::Defer(std::shared_ptr<const EventHandlersBase> handlers,
                            std::vector<EventValue> values) {
  engine::Runtime& runtime = engine::Runtime::Current();
  runtime.GetLog().Warning("[KEvent] Nested event dispatching " +
                           std::to_string(runtime.Random().Range(0, 10000)) +
                           " --> delaying: " + std::to_string(_delayCount));
  // Raised after the warning, so the first waiting event logs 0 and a second one raised before it
  // runs logs 1.
  ++_delayCount;
  KAsync::WaitUntil([this] { return !_dispatching; },
                    [this, handlers = std::move(handlers), values = std::move(values)] {
                      if (_dispatching) {
                        engine::Runtime::Current().GetLog().Warning("Something wrong? still dispatching??? ");
                        return;
                      }
                      const auto kept = handlers;  // the call may end this callback's life
                      TryDispatch(kept, values);
                      --_delayCount;
                    },
                    0);
}

}  // namespace vn::corelib

/*
 * Keeps subscribers in a shared list that is copied only when it is changed during a raise. Raise
 * holds a reference to the list it walks, and Writable sees that reference and gives Add and
 * Remove a fresh copy.
 */
#include "CoreLib/Runtime/System/FrameEvent.h"

#include "CoreLib/Runtime/Core/ExceptionText.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

void FrameEvent::Add(engine::Action<> subscriber) {
  if (subscriber) Writable().push_back(std::move(subscriber));
}

void FrameEvent::Remove(const engine::Action<>& subscriber) {
  if (!_subscribers) return;
  // Walks backwards to find the latest equal subscriber; the test before the decrement also ends
  // cleanly on an empty list.
  for (size_t i = _subscribers->size(); i-- > 0;) {
    if ((*_subscribers)[i] == subscriber) {
      std::vector<engine::Action<>>& subscribers = Writable();
      // The index still fits, because a copy keeps the order.
      subscribers.erase(subscribers.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void FrameEvent::Raise() const {
  if (!_subscribers) return;
  // If A subscribes B while it runs, this list stays A alone and B first runs at the next raise.
  const std::shared_ptr<const std::vector<engine::Action<>>> snapshot = _subscribers;
  for (const engine::Action<>& subscriber : *snapshot) {
    try {
      subscriber();
    } catch (...) {
      engine::Runtime::Current().GetLog().Exception(CurrentExceptionText(), _name);
    }
  }
}

std::vector<engine::Action<>>& FrameEvent::Writable() {
  if (!_subscribers) {
    _subscribers = std::make_shared<std::vector<engine::Action<>>>();
  } else if (_subscribers.use_count() > 1) {
    _subscribers = std::make_shared<std::vector<engine::Action<>>>(*_subscribers);
  }
  return *_subscribers;
}

}  // namespace vn::corelib

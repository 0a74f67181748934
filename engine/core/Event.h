#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

// A multicast event field: handlers run in the order they were added.
//
// - Add (+=) appends, duplicates included; Remove (-=) takes out the last handler equal to the given
//   one (see Callback for equality).
// - Raise calls the handlers present when it began: a handler that removes itself or others, or
//   adds new ones, changes the list for the next raise only.
// - An exception from a handler ends the raise and reaches the caller; later handlers do not run.
// Handlers live in a shared list that is copied only when it changes during a raise, so a raise
// allocates nothing. Main thread only.
template <class... Args>
class Event {
 public:
  using Handler = Action<Args...>;

  void Add(Handler handler) {
    if (!handler) return;
    Writable().push_back(std::move(handler));
  }
  // Returns whether a handler was removed.
  bool Remove(const Handler& handler) {
    if (!_handlers) return false;
    for (size_t i = _handlers->size(); i-- > 0;) {
      if ((*_handlers)[i] == handler) {
        std::vector<Handler>& handlers = Writable();
        handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }
  void Clear() { _handlers.reset(); }

  bool HasListeners() const { return Count() > 0; }
  size_t Count() const { return _handlers ? _handlers->size() : 0; }

  void Raise(Args... args) const {
    if (!_handlers) return;
    std::shared_ptr<const std::vector<Handler>> snapshot = _handlers;  // keeps this list alive
    for (const Handler& handler : *snapshot) handler(args...);
  }

 private:
  // The list, copied first when a raise in progress still holds it.
  std::vector<Handler>& Writable() {
    if (!_handlers) {
      _handlers = std::make_shared<std::vector<Handler>>();
    } else if (_handlers.use_count() > 1) {
      _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
    }
    return *_handlers;
  }

  std::shared_ptr<std::vector<Handler>> _handlers;
};

}  // namespace engine

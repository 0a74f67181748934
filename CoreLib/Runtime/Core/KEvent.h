#pragma once

#include <string_view>
#include <utility>

#include "CoreLib/Runtime/Core/EventDispatcher.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace vn::corelib {

// The string-keyed event bus: one global dispatcher, and one dispatcher per event source object made
// on first use and kept for the whole run. See EventDispatcher for delivery, conversion and
// deferral. Main thread only.
//
//   KEvent::AddListener("ADD_MONEY", engine::Action<int32_t, bool>(this, &Player::OnAddMoney));
//   KEvent::Dispatch("ADD_MONEY", 50, true);
class KEvent {
 public:
  using Dispatcher = EventDispatcher;

  template <class... Args>
  static void AddListener(std::string_view eventName, const engine::Action<Args...>& handler) {
    Global().AddListener(eventName, handler);
  }
  template <class... Args>
  static void RemoveListener(std::string_view eventName, const engine::Action<Args...>& handler) {
    Global().RemoveListener(eventName, handler);
  }
  static void AddListeners(const Dispatcher::Pairs& pairs) { Global().AddListeners(pairs); }
  static void RemoveListeners(const Dispatcher::Pairs& pairs) { Global().RemoveListeners(pairs); }

  template <class... Ts>
  static void Dispatch(std::string_view eventName, Ts&&... values) {
    Global().Dispatch(eventName, std::forward<Ts>(values)...);
  }

  // The dispatcher of a source object: the existing one, else a new one when `autoNew`, else null.
  // Sources are told apart by their never-reused instance ids. A null source gives null.
  static Dispatcher* Get(const engine::Object* dsp, bool autoNew = true);

 private:
  struct Statics;
  static Dispatcher& Global();
};

}  // namespace vn::corelib

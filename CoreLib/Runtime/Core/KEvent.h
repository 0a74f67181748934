#pragma once

#include <cstdint>
#include <string>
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

  // One id of the global bus resolved ahead of time, for the values `Args`: a dispatch reaches the
  // id's handlers without looking the id up, and calls handlers of exactly `Args` with the values as
  // they are. It serves the same handlers as the string-id calls, with the same delivery rules,
  // and finds the id again in a new runtime. Main thread only.
  //
  //   KEvent::Channel<int32_t, bool> addMoney("ADD_MONEY");
  //   addMoney.Dispatch(50, true);
  template <class... Args>
  class Channel {
   public:
    explicit Channel(std::string eventName) : _eventName(std::move(eventName)) {}

    void AddListener(const engine::Action<Args...>& handler) { Global().AddListener(_eventName, handler); }
    void RemoveListener(const engine::Action<Args...>& handler) {
      Global().RemoveListener(_eventName, handler);
    }
    void Dispatch(const Args&... values) {
      Dispatcher& global = Global();
      if (_slots == nullptr || _generation != global.Generation()) {
        _slots = &global.SlotsOf(_eventName);
        _generation = global.Generation();
      }
      global.DispatchTo(*_slots, _eventName, values...);
    }
    const std::string& EventName() const { return _eventName; }

   private:
    std::string _eventName;
    Dispatcher::Slots* _slots = nullptr;
    uint64_t _generation = 0;
  };

  // The dispatcher of a source object: the existing one, else a new one when `autoNew`, else null.
  // Sources are told apart by their never-reused instance ids. A null source gives null.
  static Dispatcher* Get(const engine::Object* dsp, bool autoNew = true);

 private:
  struct Statics;
  static Dispatcher& Global();
};

}  // namespace vn::corelib

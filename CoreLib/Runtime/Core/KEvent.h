#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "CoreLib/Runtime/Core/EventDispatcher.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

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
    // A copy resolves the id on its own.
    Channel(const Channel& other) : _eventName(other._eventName) {}
    Channel& operator=(const Channel& other) {
      if (this != &other) {
        Forget();
        _eventName = other._eventName;
      }
      return *this;
    }
    ~Channel() { Forget(); }

    void AddListener(const engine::Action<Args...>& handler) { Global().AddListener(_eventName, handler); }
    void RemoveListener(const engine::Action<Args...>& handler) {
      Global().RemoveListener(_eventName, handler);
    }
    void Dispatch(const Args&... values) {
      // The global dispatcher of the runtime that resolved the id, kept until that dispatcher
      // forgets its ids or goes, or another runtime is the current one.
      if (_resolution.dispatcher == nullptr || _runtime != engine::Runtime::TryCurrent()) Resolve();
      _resolution.dispatcher->DispatchTo(*_resolution.slots, _eventName, values...);
    }
    const std::string& EventName() const { return _eventName; }

   private:
    void Resolve() {
      Global().Resolve(_eventName, _resolution);
      _runtime = engine::Runtime::TryCurrent();
    }
    void Forget() {
      if (_resolution.dispatcher != nullptr) _resolution.dispatcher->Release(_resolution);
    }

    std::string _eventName;
    Dispatcher::Resolution _resolution;
    const engine::Runtime* _runtime = nullptr;
  };

  // The dispatcher of a source object: the existing one, else a new one when `autoNew`, else null.
  // Sources are told apart by their never-reused instance ids. A null source gives null.
  static Dispatcher* Get(const engine::Object* dsp, bool autoNew = true);

 private:
  struct Statics;
  static Dispatcher& Global();
};

}  // namespace vn::corelib

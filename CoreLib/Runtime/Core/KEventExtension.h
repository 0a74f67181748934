#pragma once

#include <string_view>
#include <utility>

#include "CoreLib/Runtime/Core/IKEventSource.h"
#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace vn::corelib {

// The event bus on a source's own dispatcher, made on first use by any of these calls. A null
// source (or one that is not a scene object) makes the call do nothing.
class KEventExtension {
 public:
  template <class... Args>
  static void AddListener(const IKEventSource* source, std::string_view eventName,
                          const engine::Action<Args...>& handler) {
    if (auto* dispatcher = Of(source)) dispatcher->AddListener(eventName, handler);
  }
  template <class... Args>
  static void RemoveListener(const IKEventSource* source, std::string_view eventName,
                             const engine::Action<Args...>& handler) {
    if (auto* dispatcher = Of(source)) dispatcher->RemoveListener(eventName, handler);
  }
  static void AddListeners(const IKEventSource* source, const KEvent::Dispatcher::Pairs& pairs) {
    if (auto* dispatcher = Of(source)) dispatcher->AddListeners(pairs);
  }
  static void RemoveListeners(const IKEventSource* source, const KEvent::Dispatcher::Pairs& pairs) {
    if (auto* dispatcher = Of(source)) dispatcher->RemoveListeners(pairs);
  }
  template <class... Ts>
  static void Dispatch(const IKEventSource* source, std::string_view eventName, Ts&&... values) {
    if (auto* dispatcher = Of(source)) dispatcher->Dispatch(eventName, std::forward<Ts>(values)...);
  }

 private:
  static KEvent::Dispatcher* Of(const IKEventSource* source) {
    return KEvent::Get(dynamic_cast<const engine::Object*>(source), true);
  }
};

}  // namespace vn::corelib

#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "CoreLib/Runtime/Core/EventValue.h"
#include "engine/core/Callback.h"

namespace vn::corelib {

// The handlers of one event id and payload count, in delivery order. A list never changes once
// published: adding or removing makes a new list, so a dispatch keeps the list it took.
class EventHandlersBase {
 public:
  virtual ~EventHandlersBase() = default;
  // The list as handlers of exactly `Args`, else null.
  template <class... Args>
  const auto* As() const;
  virtual bool Empty() const = 0;
  // Converts the values to the handlers' parameter types once, then calls every handler in order.
  // A failed conversion or a handler's exception reaches the caller; later handlers do not run.
  virtual void Invoke(std::span<const EventValue> values) const = 0;

 protected:
  template <class... Args>
  static constexpr char kSignature = 0;  // one address per signature

  explicit EventHandlersBase(const void* signature) : _signature(signature) {}

 private:
  const void* _signature;
};

template <class... Args>
class EventHandlers final : public EventHandlersBase {
 public:
  using Handler = engine::Action<Args...>;

  EventHandlers() : EventHandlersBase(&kSignature<Args...>) {}

  // This list without `handler`, and with it appended when `append` is set.
  std::shared_ptr<const EventHandlers> With(const Handler& handler, bool append) const {
    auto edited = std::make_shared<EventHandlers>();
    edited->_handlers.reserve(_handlers.size() + 1);
    std::copy_if(_handlers.begin(), _handlers.end(), std::back_inserter(edited->_handlers),
                 [&handler](const Handler& kept) { return !(kept == handler); });
    if (append) edited->_handlers.push_back(handler);
    return edited;
  }

  bool Empty() const override { return _handlers.empty(); }

  void Invoke(std::span<const EventValue> values) const override {
    InvokeWith(values, std::index_sequence_for<Args...>{});
  }

  // Calls every handler in order with values of the handlers' own types: nothing to convert.
  template <class... Values>
  void Call(const Values&... values) const {
    for (const Handler& handler : _handlers) handler(values...);
  }

 private:
  template <size_t... I>
  void InvokeWith([[maybe_unused]] std::span<const EventValue> values, std::index_sequence<I...>) const {
    std::tuple<std::decay_t<Args>...> converted{values[I].template To<std::decay_t<Args>>()...};
    for (const Handler& handler : _handlers) handler(std::get<I>(converted)...);
  }

  std::vector<Handler> _handlers;
};

template <class... Args>
const auto* EventHandlersBase::As() const {
  return _signature == &kSignature<Args...> ? static_cast<const EventHandlers<Args...>*>(this) : nullptr;
}

}  // namespace vn::corelib

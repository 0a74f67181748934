#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace vn::corelib {

// The key of a delayed call: none, a text, a number, a scene object, or a callback. Ids are equal
// when they are of one kind and texts have the same characters, numbers the same value, objects
// are the same object (never a later one: an object's handle is never reused) and callbacks
// compare equal (the same method on the same target, or copies of one closure).
class AsyncId {
 public:
  AsyncId() = default;
  AsyncId(const char* text) : _value(std::string(text)) {}
  AsyncId(std::string_view text) : _value(std::string(text)) {}
  AsyncId(std::string text) : _value(std::move(text)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) AsyncId(T number) : _value(static_cast<int64_t>(number)) {}
  AsyncId(const engine::Object* object)
      : _value(engine::Ref<engine::Object>(const_cast<engine::Object*>(object))) {}
  AsyncId(const engine::Object& object) : AsyncId(&object) {}
  // Exact types only: a callback type converts from any function object, AsyncId included.
  template <class C>
  requires(std::same_as<C, engine::Action<>> || std::same_as<C, engine::Action<float>> ||
           std::same_as<C, engine::Func<bool>>) AsyncId(C callback)
      : _value(std::move(callback)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }

  // The id as the scheduler's messages show it: a text as it is, a number in decimal, an object by
  // its name, a callback by its kind.
  std::string Text() const;

  friend bool operator==(const AsyncId&, const AsyncId&) = default;
  size_t Hash() const;

 private:
  std::variant<std::monostate, std::string, int64_t, engine::Ref<engine::Object>, engine::Action<>,
               engine::Func<bool>, engine::Action<float>>
      _value;
};

}  // namespace vn::corelib

template <>
struct std::hash<vn::corelib::AsyncId> {
  size_t operator()(const vn::corelib::AsyncId& id) const { return id.Hash(); }
};

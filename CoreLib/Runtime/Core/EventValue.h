#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace vn::corelib {

// One boxed payload value of the event bus, converted to a handler's parameter type on delivery:
// - the same type passes unchanged; a scene object (a pointer or Ref to an engine::Object type)
//   passes to a pointer or Ref of its own type or a base of it, as the same object (null once it
//   is destroyed); a null (nullptr, or a null object pointer) passes to any pointer or Ref;
// - numbers widen, and only so: an integer to every integer type that holds all its values and to
//   float and double; an unsigned 8-bit integer also to a character (char16_t); a character to
//   uint16_t, to 32- and 64-bit integers and to float and double; float to double;
// - texts (const char*, std::string_view) are carried as std::string;
// - anything else, enumerations included, passes only to its own type.
// A failed conversion throws std::invalid_argument naming both types.
class EventValue {
 public:
  template <class T>
  static EventValue Box(T&& value);

  template <class T>
  T To() const;

 private:
  enum class Kind : uint8_t { Null, Bool, Char, Signed, Unsigned, Float, Double, Object, Other };

  template <class T>
  static constexpr bool kIsObjectPointer =
      std::is_pointer_v<T>&& std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>;
  template <class T>
  struct IsRef : std::false_type {};
  template <class U>
  struct IsRef<engine::Ref<U>> : std::true_type {};
  template <class T>
  static constexpr bool kIsInteger =
      std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
      !std::is_same_v<T, char16_t> && !std::is_same_v<T, char8_t> && !std::is_same_v<T, char32_t> &&
      !std::is_same_v<T, wchar_t>;

  EventValue(Kind kind, const std::type_info& type) : _kind(kind), _type(&type) {}

  // Whether a number of this value's kind and width widens to T.
  template <class T>
  bool WidensTo() const;
  [[noreturn]] void Fail(const std::type_info& target) const;

  Kind _kind;
  uint8_t _bits = 0;  // width of an integer
  union {
    int64_t _signed = 0;
    uint64_t _unsigned;
    bool _bool;
    double _double;
    float _float;
    char16_t _char;
  };
  engine::Ref<engine::Object> _object;
  std::any _other;
  const std::type_info* _type;  // the sender's type, for messages
};

template <class T>
EventValue EventValue::Box(T&& value) {
  using V = std::decay_t<T>;
  if constexpr (std::is_same_v<V, std::nullptr_t>) {
    return EventValue(Kind::Null, typeid(std::nullptr_t));
  } else if constexpr (std::is_same_v<V, bool>) {
    EventValue boxed(Kind::Bool, typeid(V));
    boxed._bool = value;
    return boxed;
  } else if constexpr (std::is_same_v<V, char16_t>) {
    EventValue boxed(Kind::Char, typeid(V));
    boxed._char = value;
    return boxed;
  } else if constexpr (kIsInteger<V>) {
    EventValue boxed(std::is_signed_v<V> ? Kind::Signed : Kind::Unsigned, typeid(V));
    boxed._bits = sizeof(V) * 8;
    if constexpr (std::is_signed_v<V>) {
      boxed._signed = value;
    } else {
      boxed._unsigned = value;
    }
    return boxed;
  } else if constexpr (std::is_same_v<V, float>) {
    EventValue boxed(Kind::Float, typeid(V));
    boxed._float = value;
    return boxed;
  } else if constexpr (std::is_same_v<V, double>) {
    EventValue boxed(Kind::Double, typeid(V));
    boxed._double = value;
    return boxed;
  } else if constexpr (kIsObjectPointer<V>) {
    EventValue boxed(Kind::Object, typeid(V));
    boxed._object = const_cast<std::remove_cv_t<std::remove_pointer_t<V>>*>(value);
    return boxed;
  } else if constexpr (IsRef<V>::value) {
    EventValue boxed(Kind::Object, typeid(V));
    boxed._object = value.Get();
    return boxed;
  } else if constexpr (std::is_convertible_v<V, std::string_view> && !std::is_same_v<V, std::string>) {
    EventValue boxed(Kind::Other, typeid(std::string));
    boxed._other = std::string(std::string_view(value));
    return boxed;
  } else {
    EventValue boxed(Kind::Other, typeid(V));
    boxed._other = std::forward<T>(value);
    return boxed;
  }
}

template <class T>
bool EventValue::WidensTo() const {
  constexpr int kTargetBits = sizeof(T) * 8;
  switch (_kind) {
    case Kind::Signed:
      if constexpr (kIsInteger<T>) return std::is_signed_v<T> && kTargetBits >= _bits;
      return std::is_floating_point_v<T>;
    case Kind::Unsigned:
      if constexpr (kIsInteger<T>) return std::is_signed_v<T> ? kTargetBits > _bits : kTargetBits >= _bits;
      return std::is_floating_point_v<T> || (std::is_same_v<T, char16_t> && _bits == 8);
    case Kind::Char:
      if constexpr (kIsInteger<T>) return std::is_same_v<T, uint16_t> || kTargetBits >= 32;
      return std::is_floating_point_v<T> || std::is_same_v<T, char16_t>;
    case Kind::Float:
      return std::is_floating_point_v<T>;
    case Kind::Double:
      return std::is_same_v<T, double>;
    default:
      return false;
  }
}

template <class T>
T EventValue::To() const {
  if constexpr (kIsInteger<T> || std::is_floating_point_v<T> || std::is_same_v<T, char16_t>) {
    if (!WidensTo<T>()) Fail(typeid(T));
    switch (_kind) {
      case Kind::Signed:
        return static_cast<T>(_signed);
      case Kind::Unsigned:
        return static_cast<T>(_unsigned);
      case Kind::Char:
        return static_cast<T>(_char);
      case Kind::Float:
        return static_cast<T>(_float);
      default:
        return static_cast<T>(_double);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    if (_kind != Kind::Bool) Fail(typeid(T));
    return _bool;
  } else if constexpr (kIsObjectPointer<T> || IsRef<T>::value) {
    using Target = std::conditional_t<IsRef<T>::value, T, engine::Ref<std::remove_pointer_t<T>>>;
    using Pointee = std::remove_pointer_t<decltype(std::declval<Target>().Get())>;
    if (_kind == Kind::Null) return T();
    if (_kind != Kind::Object) Fail(typeid(T));
    engine::Object* object = _object.Get();
    if (object == nullptr) return T();
    auto* target = dynamic_cast<Pointee*>(object);
    if (target == nullptr) Fail(typeid(T));
    return T(target);
  } else {
    if constexpr (std::is_pointer_v<T>) {
      if (_kind == Kind::Null) return nullptr;
    }
    if (const T* exact = std::any_cast<T>(&_other)) return *exact;
    Fail(typeid(T));
  }
}

}  // namespace vn::corelib

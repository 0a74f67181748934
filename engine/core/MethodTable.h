#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// The transform of `object`, null for none: what a method taking a transform is given.
Transform* TransformOf(GameObject* object);

// The one value a data-named call may carry: none, or a bool, a whole number, a number, a text or
// an object. Index order is ArgumentKind's.
using MethodArgument = std::variant<std::monostate, bool, int32_t, float, std::string, Ref<GameObject>>;

enum class ArgumentKind : uint8_t { None, Bool, Int, Float, Text, Object };

inline ArgumentKind KindOf(const MethodArgument& argument) {
  return static_cast<ArgumentKind>(argument.index());
}
// "no", "a bool", "a whole-number", "a number", "a text", "an object": for messages.
std::string_view ArgumentKindName(ArgumentKind kind);

// Methods without arguments, or with one of the argument kinds above, that data may name, per
// component type: a registry filled once per process (registering the same type and name again
// changes nothing), and the call of a name on every component of an object that has it with that
// kind of argument. Editor action lists and clip events each keep one.
class MethodTable {
 public:
  template <class T>
  void Register(std::string name, void (T::*method)()) {
    Add(std::move(name), std::type_index(typeid(T)), ArgumentKind::None,
        [method](Component& component, const MethodArgument&) {
          T* target = dynamic_cast<T*>(&component);
          if (target != nullptr) (target->*method)();
          return target != nullptr;
        });
  }
  // A method of one argument: bool, int32_t, float, a text (by value or const reference) or a
  // game object (GameObject*, or its Transform*; null when the object is gone).
  template <class T, class A>
  void Register(std::string name, void (T::*method)(A)) {
    using Value = std::remove_cvref_t<A>;
    constexpr ArgumentKind kind = KindFor<Value>();
    Add(std::move(name), std::type_index(typeid(T)), kind,
        [method](Component& component, const MethodArgument& argument) {
          T* target = dynamic_cast<T*>(&component);
          if (target == nullptr) return false;
          if constexpr (std::is_same_v<Value, Transform*>) {
            (target->*method)(TransformOf(std::get<Ref<GameObject>>(argument).Get()));
          } else if constexpr (kind == ArgumentKind::Object) {
            (target->*method)(std::get<Ref<GameObject>>(argument).Get());
          } else {
            (target->*method)(std::get<Value>(argument));
          }
          return true;
        });
  }

  // Whether any type has a method of that name.
  bool Has(std::string_view name) const { return _entries.contains(name); }
  // Whether some type has a method of that name taking that kind of argument.
  bool Takes(std::string_view name, ArgumentKind kind) const;
  // Calls the method that takes `argument`'s kind on every component of the object that has one by
  // that name (at most once per component; an exception is logged as a hook's would be); returns
  // how many did.
  int32_t Call(GameObject& object, std::string_view name, const MethodArgument& argument = {}) const;

 private:
  using Invoker = std::function<bool(Component&, const MethodArgument&)>;
  struct Entry {
    std::type_index type;
    ArgumentKind kind;
    Invoker invoke;
  };

  template <class V>
  static constexpr ArgumentKind KindFor() {
    if constexpr (std::is_same_v<V, bool>) {
      return ArgumentKind::Bool;
    } else if constexpr (std::is_same_v<V, int32_t>) {
      return ArgumentKind::Int;
    } else if constexpr (std::is_same_v<V, float>) {
      return ArgumentKind::Float;
    } else if constexpr (std::is_same_v<V, std::string>) {
      return ArgumentKind::Text;
    } else {
      static_assert(std::is_same_v<V, GameObject*> || std::is_same_v<V, Transform*>,
                    "a data-named method takes bool, int32_t, float, text, GameObject* or Transform*");
      return ArgumentKind::Object;
    }
  }

  void Add(std::string name, std::type_index type, ArgumentKind kind, Invoker invoker);

  std::map<std::string, std::vector<Entry>, std::less<>> _entries;
};

}  // namespace engine

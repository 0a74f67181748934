#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

// The methods an editor action list may call, by name, per component type: type-level data
// registered once per process (registering the same type and name again changes nothing).
//
//   EditorMethods::Register<CoinBurst>("Play", &CoinBurst::Play);
class EditorMethods {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Add(std::move(name), std::type_index(typeid(T)), [method](Component& component) {
      T* target = dynamic_cast<T*>(&component);
      if (target != nullptr) (target->*method)();
      return target != nullptr;
    });
  }

  // Whether any type has a method of that name: content naming another one is refused.
  static bool Has(std::string_view name);
  // Calls the method on every component of the object that has one by that name (at most once per
  // component; an exception is logged as a hook's would be); returns how many did.
  static int32_t Call(GameObject& object, std::string_view name);

 private:
  using Invoker = std::function<bool(Component&)>;

  static void Add(std::string name, std::type_index type, Invoker invoker);
};

}  // namespace engine

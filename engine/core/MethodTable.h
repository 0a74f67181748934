#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Methods without arguments that data may name, per component type: a registry filled once per
// process (registering the same type and name again changes nothing), and the call of a name on
// every component of an object that has it. Editor action lists and clip events each keep one.
class MethodTable {
 public:
  template <class T>
  void Register(std::string name, void (T::*method)()) {
    Add(std::move(name), std::type_index(typeid(T)), [method](Component& component) {
      T* target = dynamic_cast<T*>(&component);
      if (target != nullptr) (target->*method)();
      return target != nullptr;
    });
  }

  // Whether any type has a method of that name.
  bool Has(std::string_view name) const { return _entries.contains(name); }
  // Calls the method on every component of the object that has one by that name (at most once per
  // component; an exception is logged as a hook's would be); returns how many did.
  int32_t Call(GameObject& object, std::string_view name) const;

 private:
  using Invoker = std::function<bool(Component&)>;
  struct Entry {
    std::type_index type;
    Invoker invoke;
  };

  void Add(std::string name, std::type_index type, Invoker invoker);

  std::map<std::string, std::vector<Entry>, std::less<>> _entries;
};

}  // namespace engine

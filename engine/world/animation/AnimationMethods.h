#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MethodTable.h"

namespace engine {

// The methods that clip events may call, by name, per component type: type-level data registered
// once per process (registering the same type and name again changes nothing).
//
//   AnimationMethods::Register<Box>("Close", &Box::Close);
class AnimationMethods {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Table().Register(std::move(name), method);
  }

  // Calls the method on every component of the object that has one by that name (at most once per
  // component); returns how many did.
  static int32_t Call(GameObject& object, std::string_view name) { return Table().Call(object, name); }

 private:
  static MethodTable& Table();
};

}  // namespace engine

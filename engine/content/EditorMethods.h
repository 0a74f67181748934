#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MethodTable.h"

namespace engine {

// The methods an editor action list may call, by name, per component type: type-level data
// registered once per process (registering the same type and name again changes nothing).
//
//   EditorMethods::Register<CoinBurst>("Play", &CoinBurst::Play);
class EditorMethods {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Table().Register(std::move(name), method);
  }

  // Whether any type has a method of that name: content naming another one is refused.
  static bool Has(std::string_view name) { return Table().Has(name); }
  // Calls the method on every component of the object that has one by that name (at most once per
  // component; an exception is logged as a hook's would be); returns how many did.
  static int32_t Call(GameObject& object, std::string_view name) { return Table().Call(object, name); }

 private:
  static MethodTable& Table();
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MethodTable.h"

namespace engine {

// The methods an editor action list may call, by name, per component type: type-level data
// registered once per process (registering the same type and name again changes nothing). A
// method takes nothing or one fixed argument that the entry carries (see MethodTable).
//
//   EditorMethods::Register<CoinBurst>("Play", &CoinBurst::Play);
//   EditorMethods::Register<Door>("SetOpen", &Door::SetOpen);  // void SetOpen(bool)
class EditorMethods {
 public:
  template <class T>
  static void Register(std::string name, void (T::*method)()) {
    Table().Register(std::move(name), method);
  }
  template <class T, class A>
  static void Register(std::string name, void (T::*method)(A)) {
    Table().Register(std::move(name), method);
  }

  // Whether any type has a method of that name: content naming another one is refused.
  static bool Has(std::string_view name) { return Table().Has(name); }
  // Whether some type has a method of that name taking that kind of argument.
  static bool Takes(std::string_view name, ArgumentKind kind) { return Table().Takes(name, kind); }
  // Calls the method taking `argument`'s kind on every component of the object that has one by that
  // name (at most once per component; an exception is logged as a hook's would be); returns how
  // many did.
  static int32_t Call(GameObject& object, std::string_view name, const MethodArgument& argument = {}) {
    return Table().Call(object, name, argument);
  }

 private:
  static MethodTable& Table();
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world/animation/StateMachineBehaviour.h"

namespace engine {

// The state behaviour types a controller file may attach to its states, by type name: type-level
// data registered once per process (registering a name again changes nothing). Each animator makes
// its own instances when it takes the controller.
//
//   StateMachineBehaviours::Register<Wander>("Wander");
class StateMachineBehaviours {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  template <class T>
  static void Register(std::string name) {
    Table().try_emplace(std::move(name), [] { return std::make_unique<T>(); });
  }

  static bool Has(std::string_view name) { return Table().contains(name); }
  // A new behaviour of the named type, or null when no type has that name.
  static std::unique_ptr<StateMachineBehaviour> Make(std::string_view name);

 private:
  static std::map<std::string, Factory, std::less<>>& Table();
};

}  // namespace engine

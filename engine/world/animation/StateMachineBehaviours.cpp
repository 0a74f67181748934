/*
 * Finds behaviour factories by name in one shared table, created on first use; std::less<> lets a
 * string_view be looked up without building a string.
 */
#include "engine/world/animation/StateMachineBehaviours.h"

namespace engine {

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Make(std::string_view name) {
  const auto found = Table().find(name);
  return found == Table().end() ? nullptr : found->second();
}

std::map<std::string, StateMachineBehaviours::Factory, std::less<>>& StateMachineBehaviours::Table() {
  static std::map<std::string, Factory, std::less<>> table;
  return table;
}

}  // namespace engine

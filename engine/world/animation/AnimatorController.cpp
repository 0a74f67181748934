/*
 * Checks the fields of a state and finds states and parameters by the hash of their name.
 */
#include "engine/world/animation/AnimatorController.h"

#include <cmath>

#include "engine/services/encoding/StableHash.h"
#include "engine/world/animation/StateMachineBehaviours.h"

namespace engine {

void AnimatorState::CheckFields(const FieldRefusal& refuse) const {
  // The finite test is needed as well, because NaN compares false with everything and would pass
  // the second one.
  if (!std::isfinite(length) || length <= 0.0f) refuse("length", "expected a finite number above 0");
  for (const std::string& type : behaviourTypes) {
    if (!StateMachineBehaviours::Has(type))
      refuse("behaviours", "state '" + name + "' names an unknown state behaviour '" + type + "'");
  }
}

int32_t AnimatorController::FindState(int32_t nameHash) const {
  for (size_t i = 0; i < states.size(); ++i) {
    // Hashes the names afresh at each call and returns the first match, so of two states with the
    // same name only the earlier is found.
    if (StableStringHash(states[i].name) == nameHash) return static_cast<int32_t>(i);
  }
  return -1;
}

int32_t AnimatorController::FindParameter(int32_t nameHash) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (StableStringHash(parameters[i].name) == nameHash) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace engine

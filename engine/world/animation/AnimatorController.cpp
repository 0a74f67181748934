#include "engine/world/animation/AnimatorController.h"

#include "engine/services/encoding/StableHash.h"

namespace engine {

int32_t AnimatorController::FindState(int32_t nameHash) const {
  for (size_t i = 0; i < states.size(); ++i) {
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

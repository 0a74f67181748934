#pragma once

#include <cstdint>
#include <string_view>

#include "engine/world/animation/Animator.h"

namespace Kestrolane::Utils {

// Parameter checks on an animator.
class ZRAnimExtensions {
 public:
  ZRAnimExtensions() = delete;

  // Whether the animator has a parameter of that type and name; false for an empty name or a
  // missing animator.
  static bool HasParameterOfType(const engine::Animator* animator, std::string_view name,
                                 engine::AnimatorControllerParameterType type) {
    if (animator == nullptr || name.empty()) return false;
    return animator->HasParameterOfType(name, type);
  }
  static bool HasParameterOfType(const engine::Animator* animator, int32_t hashName,
                                 engine::AnimatorControllerParameterType type) {
    return animator != nullptr && animator->HasParameterOfType(hashName, type);
  }
};

}  // namespace Kestrolane::Utils

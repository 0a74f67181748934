#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Velmorant::Util {

// Labels scene objects with editor icons. The running game has no editor, so every operation
// leaves the object as it is.
class SelectIconUtil {
 public:
  enum class LabelIcon : int32_t { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };
  enum class Icon : int32_t {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple
  };

  static void SetIcon(engine::GameObject* /*object*/, LabelIcon /*icon*/) {}
  static void SetIcon(engine::GameObject* /*object*/, Icon /*icon*/) {}
  static void SetIcon(engine::GameObject* /*object*/, const std::string& /*contentName*/) {}
  static void RemoveIcon(engine::GameObject* /*object*/) {}
  static void SetIconForObject(engine::GameObject* /*object*/, const engine::ui::Sprite& /*texture*/) {}
};

}  // namespace Velmorant::Util

#pragma once

#include <cstdint>

#include "engine/ui/Color.h"

namespace engine::ui {

// A colour of four bytes, each channel 0 to 255.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  // Each channel clamped to [0, 1] and scaled to 255, rounded to the nearest byte.
  static constexpr Color32 FromColor(Color c) {
    auto byte = [](float f) { return static_cast<uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine::ui

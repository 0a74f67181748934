/*
 * A plain value of four floats that the interface code stores, compares and blends. Channels are
 * not clamped when set, so values outside the nominal range survive until a conversion clamps
 * them.
 */
#pragma once

#include "engine/math/Mathf.h"

namespace engine::ui {

// A linear RGBA colour, each channel nominally in [0, 1].
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Channel by channel, t clamped to [0, 1].
  static constexpr Color Lerp(Color from, Color to, float t) {
    // A t of 1.5 counts as 1, so the result does not overshoot the end colour.
    t = Mathf::Clamp01(t);
    return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
            Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
  }

  template <class V>
  void VisitFields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine::ui

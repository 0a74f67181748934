#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Velmorant::Util {

enum class AnchorType : int32_t {
  LeftTop = 0,
  LeftMiddle = 1,
  LeftBottom = 2,
  CenterTop = 3,
  CenterMiddle = 4,
  CenterBottom = 5,
  RightTop = 6,
  RightMiddle = 7,
  RightBottom = 8,
  LeftStretch = 9,
  CenterStretch = 10,
  RightStretch = 11,
  TopStretch = 12,
  MiddleStretch = 13,
  BottomStretch = 14,
  FullStretch = 15
};

enum class PivotType : int32_t {
  LeftTop = 0,
  LeftMiddle = 1,
  LeftBottom = 2,
  CenterTop = 3,
  CenterMiddle = 4,
  CenterBottom = 5,
  RightTop = 6,
  RightMiddle = 7,
  RightBottom = 8
};

// Turns a transform about the vertical axis toward a target, and sets interface rectangle anchors
// and pivots from named presets.
class TransformExtensions {
 public:
  static constexpr engine::Vector2 ZeroHalf{0, 0.5f};
  static constexpr engine::Vector2 HalfOne{0.5f, 1};
  static constexpr engine::Vector2 Half{0.5f, 0.5f};
  static constexpr engine::Vector2 HalfZero{0.5f, 0};
  static constexpr engine::Vector2 OneHalf{1, 0.5f};

  using RectJob = std::function<void(engine::ui::RectTransform&)>;
  // Indexed by AnchorType and PivotType.
  static const std::array<RectJob, 16> AnchorJob;
  static const std::array<RectJob, 9> PivotJob;

  // Degrees about the vertical axis from the transform's world position toward the point; the
  // height difference is ignored.
  static float LookAngle_OnlyYAxis(const engine::Transform& tf, engine::Vector3 point);
  static float LookAngle_OnlyYAxis(const engine::Transform& tf, const engine::Transform& target) {
    return LookAngle_OnlyYAxis(tf, target.Position());
  }
  // Sets the world rotation to that turn alone.
  static void LookAt_OnlyYAxis(engine::Transform& tf, engine::Vector3 point);
  static void LookAt_OnlyYAxis(engine::Transform& tf, const engine::Transform& target) {
    LookAt_OnlyYAxis(tf, target.Position());
  }

  // Anchors over the whole parent, and no size delta or offset.
  static void SetFullStretch(engine::ui::RectTransform& rect);
  // Anchors only. A value outside the enumeration throws std::out_of_range.
  static void SetAnchor(engine::ui::RectTransform& rect, AnchorType type) {
    AnchorJob.at(static_cast<size_t>(type))(rect);
  }
  // Anchor minimum (x, y), maximum (x + width, y + height).
  static void SetAnchor(engine::ui::RectTransform& rect, engine::Rect anchors);
  static void SetPivot(engine::ui::RectTransform& rect, PivotType type) {
    PivotJob.at(static_cast<size_t>(type))(rect);
  }
};

}  // namespace Velmorant::Util

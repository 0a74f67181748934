/*
 * Computes headings about the vertical axis and applies anchor and pivot presets to interface
 * rectangles. Each preset is a stored function that the setters in the header pick by enumeration
 * value and run on the rectangle.
 */
#include "framework/Util/TransformExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Velmorant::Util {

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

// The returned job keeps its own copies of both corners, so it can sit in a static table and serve
// any rectangle.
TransformExtensions::RectJob Anchors(Vector2 min, Vector2 max) {
  return [min, max](RectTransform& rect) {
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
  };
}

TransformExtensions::RectJob Pivot(Vector2 pivot) {
  return [pivot](RectTransform& rect) { rect.SetPivot(pivot); };
}

}  // namespace

// The order must follow AnchorType, whose value is the index: LeftStretch is 9, the tenth entry,
// with x at 0 and y from 0 to 1.
const std::array<TransformExtensions::RectJob, 16> TransformExtensions::AnchorJob = {
    Anchors({0, 1}, {0, 1}),   Anchors(ZeroHalf, ZeroHalf), Anchors({0, 0}, {0, 0}),
    Anchors(HalfOne, HalfOne), Anchors(Half, Half),         Anchors(HalfZero, HalfZero),
    Anchors({1, 1}, {1, 1}),   Anchors(OneHalf, OneHalf),   Anchors({1, 0}, {1, 0}),
    Anchors({0, 0}, {0, 1}),   Anchors(HalfZero, HalfOne),  Anchors({1, 0}, {1, 1}),
    Anchors({0, 1}, {1, 1}),   Anchors(ZeroHalf, OneHalf),  Anchors({0, 0}, {1, 0}),
    Anchors({0, 0}, {1, 1}),
};

// The order must follow PivotType in the same way: CenterTop is 3, the entry HalfOne.
const std::array<TransformExtensions::RectJob, 9> TransformExtensions::PivotJob = {
    Pivot({0, 1}),   Pivot(ZeroHalf), Pivot({0, 0}),  Pivot(HalfOne), Pivot(Half),
    Pivot(HalfZero), Pivot({1, 1}),   Pivot(OneHalf), Pivot({1, 0}),
};

float TransformExtensions::LookAngle_OnlyYAxis(const engine::Transform& tf, engine::Vector3 point) {
  const engine::Vector3 at = tf.Position();
  return engine::Mathf::Heading(point.x - at.x, point.z - at.z);
}

void TransformExtensions::LookAt_OnlyYAxis(engine::Transform& tf, engine::Vector3 point) {
  tf.SetRotation(engine::Quaternion::Euler(0, LookAngle_OnlyYAxis(tf, point), 0));
}

void TransformExtensions::SetFullStretch(RectTransform& rect) {
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

// An x of 0.25 with a width of 0.5 spans 0.25 to 0.75 of the parent's width.
void TransformExtensions::SetAnchor(RectTransform& rect, engine::Rect anchors) {
  rect.SetAnchorMin({anchors.x, anchors.y});
  rect.SetAnchorMax({anchors.x + anchors.width, anchors.y + anchors.height});
}

}  // namespace Velmorant::Util

#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

// How a rectangle sits in its parent's rectangle: each anchor is a fraction of the parent's size
// (min at the lower left), the size is the span between the anchors plus sizeDelta, and the pivot
// (a fraction of the own size) is placed at the anchor reference plus the anchored position.
// Rectangles are in the parent's local space, whose origin is the parent's pivot.
struct RectLayout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};

  Vector2 Size(const Rect& parent) const {
    return Vector2::Scale({parent.width, parent.height}, anchorMax - anchorMin) + sizeDelta;
  }

  // The point the anchored position is measured from: between the anchor corners at the pivot's
  // fractions, so a pivot of (0, 1) measures from the upper-left anchor.
  Vector2 AnchorReference(const Rect& parent) const {
    Vector2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                   anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return Vector2{parent.x, parent.y} + Vector2::Scale({parent.width, parent.height}, anchor);
  }

  // The own rectangle in its own space: the pivot at the origin.
  Rect LocalRect(const Rect& parent) const {
    Vector2 size = Size(parent);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }

  // The own rectangle in the parent's space for the given anchored position.
  Rect RectInParent(const Rect& parent, Vector2 anchoredPosition) const {
    Rect local = LocalRect(parent);
    Vector2 at = AnchorReference(parent) + anchoredPosition;
    return {at.x + local.x, at.y + local.y, local.width, local.height};
  }

  // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative to
  // the upper-right anchor.
  Vector2 OffsetMin(Vector2 anchoredPosition) const {
    return anchoredPosition - Vector2::Scale(sizeDelta, pivot);
  }
  Vector2 OffsetMax(Vector2 anchoredPosition) const {
    return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot);
  }
};

}  // namespace engine::ui

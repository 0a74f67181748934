#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectLayout.h"

namespace engine::ui {

// The rectangle of an interface object within its parent's rectangle (see RectLayout). It extends
// the object's transform: the anchored position is the transform's local position measured from the
// anchor reference, so moving the transform moves the rectangle and the other way round. A parent
// without a rect transform counts as an empty rectangle at its origin.
//
// Every change keeps the anchored positions: this object's, and those of the rect transforms below
// it, whose rectangles follow the new parent rectangle as their anchors say.
class RectTransform : public Component {
 public:
  const RectLayout& Layout() const { return _layout; }
  void SetLayout(const RectLayout& layout);

  Vector2 AnchorMin() const { return _layout.anchorMin; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return _layout.anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  Vector2 Pivot() const { return _layout.pivot; }
  void SetPivot(Vector2 pivot);
  Vector2 SizeDelta() const { return _layout.sizeDelta; }
  void SetSizeDelta(Vector2 size);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  // The anchored position with the transform's local depth.
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 position);

  // The corners relative to their anchors (see RectLayout). Setting one corner keeps the other.
  Vector2 OffsetMin() const { return _layout.OffsetMin(AnchoredPosition()); }
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax() const { return _layout.OffsetMax(AnchoredPosition()); }
  void SetOffsetMax(Vector2 offset);

  // The own rectangle in the own space (the pivot at the origin), and the parent's rectangle.
  Rect GetRect() const { return _layout.LocalRect(ParentRect()); }
  Rect ParentRect() const;

  // The rect transform of the parent object, or null.
  RectTransform* ParentRectTransform() const;

  // Whether the world point, taken into this object's space, lies in its rectangle (depth ignored).
  bool ContainsWorldPoint(Vector3 world) const;
  // The world position of the rectangle's centre.
  Vector3 WorldCenter() const;

  // The layout; the anchored position is the object's placement.
  template <class V>
  void VisitFields(V& v) {
    v("anchorMin", _layout.anchorMin);
    v("anchorMax", _layout.anchorMax);
    v("pivot", _layout.pivot);
    v("sizeDelta", _layout.sizeDelta);
  }

 private:
  // Applies a new layout and anchored position, keeping the descendants' anchored positions.
  void Reshape(const RectLayout& layout, Vector2 anchoredPosition);
  // Moves the transform so that the anchored position is `position`.
  void PlaceAt(Vector2 position);

  RectLayout _layout;
};

}  // namespace engine::ui

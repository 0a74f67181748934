/*
 * Converts between the transform's local position, which is stored, and the anchored position,
 * which is worked out on each read from the layout and the parent's rectangle. A change of size
 * would therefore alter the anchored positions read below it, so Reshape records those first and
 * restores them afterwards. The anchor, pivot, size and offset setters edit a copy of the layout
 * and go through Reshape, while a plain move needs only PlaceAt.
 */
#include "engine/ui/RectTransform.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::ui {

namespace {

struct KeptPosition {
  RectTransform* rect;
  Vector2 anchoredPosition;
};

// Stops at a child without a rect transform: ParentRectTransform looks only at the immediate
// parent, so rectangles beneath such a child do not depend on this one's size.
void CollectRectDescendants(const Transform& parent, std::vector<KeptPosition>& kept) {
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    Transform& child = parent.GetChild(i);
    if (auto* rect = child.GetGameObject().GetComponent<RectTransform>()) {
      kept.push_back({rect, rect->AnchoredPosition()});
      CollectRectDescendants(child, kept);
    }
  }
}

}  // namespace

RectTransform* RectTransform::ParentRectTransform() const {
  Transform* parent = GetTransform().Parent();
  return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent = ParentRectTransform();
  return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchoredPosition() const {
  Vector3 local = GetTransform().LocalPosition();
  // In a 200 × 100 parent with a centred pivot, anchors at (0, 1) have their reference at (-100,
  // 50), so local (-40, 20) reads as (60, -30).
  return Vector2{local.x, local.y} - _layout.AnchorReference(ParentRect());
}

Vector3 RectTransform::AnchoredPosition3D() const {
  Vector2 position = AnchoredPosition();
  return {position.x, position.y, GetTransform().LocalPosition().z};
}

void RectTransform::PlaceAt(Vector2 position) {
  Vector2 at = _layout.AnchorReference(ParentRect()) + position;
  Transform& transform = GetTransform();
  transform.SetLocalPosition({at.x, at.y, transform.LocalPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  PlaceAt(position);
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  PlaceAt({position.x, position.y});
  Transform& transform = GetTransform();
  // PlaceAt keeps the old z, so the new one is written afterwards beside the x and y it has just
  // set.
  Vector3 local = transform.LocalPosition();
  transform.SetLocalPosition({local.x, local.y, position.z});
}

void RectTransform::Reshape(const RectLayout& layout, Vector2 anchoredPosition) {
  std::vector<KeptPosition> kept;
  // Must run before the layout changes, since anchored positions are computed from the current
  // sizes.
  CollectRectDescendants(GetTransform(), kept);
  _layout = layout;
  PlaceAt(anchoredPosition);
  // Parents come first, though a child's place depends only on the sizes above it.
  for (const KeptPosition& each : kept) each.rect->PlaceAt(each.anchoredPosition);
}

void RectTransform::SetLayout(const RectLayout& layout) {
  // The anchored position is read under the old layout and applied under the new one, so it holds
  // while the local position may change.
  Reshape(layout, AnchoredPosition());
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  RectLayout layout = _layout;
  layout.anchorMin = anchor;
  SetLayout(layout);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  RectLayout layout = _layout;
  layout.anchorMax = anchor;
  SetLayout(layout);
}

void RectTransform::SetPivot(Vector2 pivot) {
  RectLayout layout = _layout;
  // The anchored position stays, so the rectangle itself moves: at width 100 with closed anchors,
  // pivot x going from 0.5 to 0 shifts it right by 50.
  layout.pivot = pivot;
  SetLayout(layout);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  RectLayout layout = _layout;
  layout.sizeDelta = size;
  SetLayout(layout);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // The lower-left corner moves by `change`; the upper-right one stays.
  Vector2 position = AnchoredPosition();
  // With size 100, pivot 0.5 and position 0, moving the offset from -50 to -30 is a change of 20:
  // the size becomes 80 and the position 10, which leaves the upper edge at 50.
  Vector2 change = offset - _layout.OffsetMin(position);
  RectLayout layout = _layout;
  layout.sizeDelta -= change;
  Reshape(layout, position + Vector2::Scale(change, Vector2::One() - _layout.pivot));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  // The upper-right corner moves by `change`; the lower-left one stays.
  Vector2 position = AnchoredPosition();
  // From the same start, moving the offset from 50 to 70 gives size 120 and position 10, and the
  // lower edge stays at -50.
  Vector2 change = offset - _layout.OffsetMax(position);
  RectLayout layout = _layout;
  layout.sizeDelta += change;
  Reshape(layout, position + Vector2::Scale(change, _layout.pivot));
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  // The local z is dropped, so a point in front of or behind the rectangle's plane can also count
  // as inside.
  Vector3 local = GetTransform().InverseTransformPoint(world);
  return GetRect().Contains({local.x, local.y});
}

Vector3 RectTransform::WorldCenter() const {
  // The local origin is the pivot, so the centre differs from the transform's position unless the
  // pivot is centred.
  Vector2 center = GetRect().Center();
  return GetTransform().TransformPoint({center.x, center.y, 0.0f});
}

}  // namespace engine::ui

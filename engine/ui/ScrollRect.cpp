/*
 * Scrolls a content rectangle behind a viewport, by dragging, by inertia and by normalised
 * position. The drag handlers record where the pointer and the content started and place the
 * content from there, while LateUpdate derives the velocity, coasts once the drag is over and
 * raises OnValueChanged. Edges are compared in the viewport's space, but moves are written to the
 * content's anchored position through SetContentPosition, which holds back disabled axes.
 * LateUpdate depends on the position stored by its previous run, both to measure speed and to
 * notice changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

float& Axis(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Min(const Rect& r, int axis) {
  return axis == 0 ? r.x : r.y;
}
float Size(const Rect& r, int axis) {
  return axis == 0 ? r.width : r.height;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = _viewport.Get()) return viewport;
  return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* viewport = Viewport();
  return viewport != nullptr ? viewport->GetRect() : Rect{};
}

// Takes two opposite corners through world space into the viewport's space. The min and abs keep
// the size positive when the content is mirrored relative to the viewport.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* content = _content.Get();
  const RectTransform* viewport = Viewport();
  if (content == nullptr || viewport == nullptr) return {};
  const Rect local = content->GetRect();
  const Transform& from = content->GetTransform();
  const Transform& to = viewport->GetTransform();
  const Vector3 a = to.InverseTransformPoint(from.TransformPoint({local.x, local.y, 0.0f}));
  const Vector3 b = to.InverseTransformPoint(from.TransformPoint({local.XMax(), local.YMax(), 0.0f}));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

float ScrollRect::NormalizedPositionOf(int axis) const {
  const Rect content = ContentBounds();
  const Rect view = ViewBounds();
  const float hidden = Size(content, axis) - Size(view, axis);
  // Nothing is hidden here, so this branch also keeps the division below from dividing by zero.
  if (hidden <= 0.0f) return Min(view, axis) > Min(content, axis) ? 1.0f : 0.0f;
  // With a view of 0..100 and a content of size 300 starting at -50, 200 units are hidden and the
  // result is (0 + 50) / 200 = 0.25.
  return (Min(view, axis) - Min(content, axis)) / hidden;
}

void ScrollRect::SetNormalizedPositionOf(float value, int axis) {
  if (_content.Get() == nullptr) return;
  const Rect content = ContentBounds();
  const Rect view = ViewBounds();
  const float hidden = Size(content, axis) - Size(view, axis);
  // The inverse of NormalizedPositionOf: 0.25 with 200 hidden units and a view starting at 0 wants
  // the content's min at -50. The value is not clamped, so one outside 0..1 goes past an edge.
  const float wantedMin = Min(view, axis) - value * hidden;
  const float move = wantedMin - Min(content, axis);
  if (std::abs(move) < 0.01f) return;
  Vector2 position = ContentPosition();
  Axis(position, axis) += move;
  SetContentPosition(position);
}

Vector2 ScrollRect::ContentPosition() const {
  const RectTransform* content = _content.Get();
  return content != nullptr ? content->AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = _content.Get();
  if (content == nullptr) return;
  Vector2 current = content->AnchoredPosition();
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted) return offset;
  // ContentBounds reflects the present position, so `delta` has to be measured from there. For a
  // view of 0..100 and a larger content, a min that would land at 10 gives -10, and a max that
  // would land at 90 gives +10.
  const Rect content = ContentBounds();
  const Rect view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if ((axis == 0 && !_horizontal) || (axis == 1 && !_vertical)) continue;
    const float min = Min(content, axis) + Axis(delta, axis);
    const float max = min + Size(content, axis);
    const float viewMin = Min(view, axis);
    const float viewMax = viewMin + Size(view, axis);
    // A content smaller than the view keeps to the view's min edge.
    if (Size(content, axis) <= Size(view, axis)) {
      Axis(offset, axis) = viewMin - min;
    } else if (min > viewMin) {
      Axis(offset, axis) = viewMin - min;
    } else if (max < viewMax) {
      Axis(offset, axis) = viewMax - max;
    }
  }
  return offset;
}

// The screen point is used as a world point at depth 0. Without a viewport it comes back
// unchanged.
Vector2 ScrollRect::ViewportPoint(Vector2 screenPoint) const {
  const RectTransform* viewport = Viewport();
  if (viewport == nullptr) return screenPoint;
  const Vector3 local = viewport->GetTransform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
  return {local.x, local.y};
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  if (!IsActiveAndEnabled()) return;
  _pointerStart = ViewportPoint(event.position);
  _contentStart = ContentPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (!_dragging || !IsActiveAndEnabled()) return;
  // Measured from the start of the drag instead of adding up steps, so after being held at an edge
  // the content lines up with the pointer again once it returns.
  Vector2 position = _contentStart + (ViewportPoint(event.position) - _pointerStart);
  position = position + CalculateOffset(position - ContentPosition());
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
  _dragging = false;
}

void ScrollRect::OnDisable() {
  // Without this, a drag cut off by disabling would resume from its old start points when enabled
  // again.
  _dragging = false;
  _velocity = {};
}

void ScrollRect::LateUpdate() {
  if (_content.Get() == nullptr) return;
  const float deltaTime = Runtime::Current().GetTime().UnscaledDeltaTime();
  if (!_dragging && (_velocity.x != 0.0f || _velocity.y != 0.0f)) {
    Vector2 position = ContentPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Axis(_velocity, axis);
      if (_inertia) {
        // The power makes the decay independent of the frame rate: at rate 0.135, a speed of 1000
        // is 135 after one second, however many frames that took.
        speed *= std::pow(_decelerationRate, deltaTime);
        if (std::abs(speed) < 1.0f) speed = 0.0f;
        Axis(position, axis) += speed * deltaTime;
      } else {
        speed = 0.0f;
      }
    }
    const Vector2 offset = CalculateOffset(position - ContentPosition());
    position = position + offset;
    // A correction means the content met an edge, so only that axis stops and the other keeps
    // coasting.
    if (offset.x != 0.0f) _velocity.x = 0.0f;
    if (offset.y != 0.0f) _velocity.y = 0.0f;
    SetContentPosition(position);
  }
  if (_dragging && _inertia && deltaTime > 0.0f) {
    // _prevPosition still holds the last stored position here, so this must run before the block
    // below overwrites it. At a 0.02 s frame the velocity moves 20% of the way to the measured
    // speed, which smooths out jerky pointer movement.
    const Vector2 moved = (ContentPosition() - _prevPosition) / deltaTime;
    _velocity = Vector2::Lerp(_velocity, moved, deltaTime * 10.0f);
  }
  const Rect content = ContentBounds();
  const Rect view = ViewBounds();
  const Vector2 position = ContentPosition();
  if (content != _prevContentBounds || view != _prevViewBounds || position != _prevPosition) {
    // Stored before raising, so content moved by a handler differs from this state and raises the
    // event again next frame.
    _prevContentBounds = content;
    _prevViewBounds = view;
    _prevPosition = position;
    OnValueChanged.Raise(NormalizedPosition());
  }
}

}  // namespace engine::ui

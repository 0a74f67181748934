#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandlers.h"

namespace engine::ui {

class RectTransform;

// A view that scrolls its content (a rect transform below the viewport) by dragging.
//
// Dragging moves the content with the pointer along the enabled axes; while dragging, the velocity
// follows the content's movement. After the drag, with inertia, the content keeps moving at the
// velocity, which shrinks by the deceleration rate per second (velocity × rate^dt) and stops below
// 1 unit per second. Clamped movement keeps the content from uncovering the viewport and stops the
// velocity at an edge. After each frame's updates, when the content moved or the rectangles
// changed, OnValueChanged gets the normalised position.
//
// The normalised position of an axis is 0 with the content's lower-left edge on the viewport's and
// 1 with its upper-right edge on the viewport's: (view min − content min) ÷ (content size − view
// size). When the content is no larger than the view it is 1 past the view's min edge, else 0.
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType : int32_t { Unrestricted = 0, Clamped = 2 };
  friend constexpr std::array<MovementType, 2> EnumValues(MovementType) {
    return {MovementType::Unrestricted, MovementType::Clamped};
  }

  RectTransform* Content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  // The rectangle the content shows through; this object's own when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }

  bool Horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool Vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  MovementType GetMovementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  bool Inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  float DecelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate) { _decelerationRate = rate; }

  // Units per second of the content.
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {}; }

  Vector2 NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
  }
  float HorizontalNormalizedPosition() const { return NormalizedPositionOf(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOf(value, 0); }
  float VerticalNormalizedPosition() const { return NormalizedPositionOf(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOf(value, 1); }

  bool IsDragging() const { return _dragging; }

  // The drag, from the event system; a derived view may add to them.
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

  // The normalised position, after a frame in which it changed.
  Event<Vector2> OnValueChanged;

  template <class V>
  void VisitFields(V& v) {
    v("content", _content);
    v("viewport", _viewport);
    v("horizontal", _horizontal);
    v("vertical", _vertical);
    v("movementType", _movementType);
    v("inertia", _inertia);
    v("decelerationRate", _decelerationRate);
  }

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // The content's rectangle and the viewport's, both in the viewport's space.
  Rect ContentBounds() const;
  Rect ViewBounds() const;
  float NormalizedPositionOf(int axis) const;
  void SetNormalizedPositionOf(float value, int axis);
  // How far the content must move to stay within the rules after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 ContentPosition() const;
  void SetContentPosition(Vector2 position);
  // The point in the viewport's space under a screen point.
  Vector2 ViewportPoint(Vector2 screenPoint) const;

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Clamped;
  bool _inertia = true;
  float _decelerationRate = 0.135f;

  Vector2 _velocity;
  bool _dragging = false;
  Vector2 _pointerStart;
  Vector2 _contentStart;
  Vector2 _prevPosition;
  Rect _prevContentBounds;
  Rect _prevViewBounds;
};

}  // namespace engine::ui

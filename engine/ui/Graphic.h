#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas within its object's rect transform. A graphic that is a raycast target
// catches the pointer over its rectangle (see EventSystem).
class Graphic : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  // The nearest canvas at or above this object, or null.
  Canvas* GetCanvas() const;
  // This object's rect transform, or null when it has none (then it is neither laid out nor hit).
  RectTransform* GetRectTransform() const;

  template <class V>
  void VisitFields(V& v) {
    v("color", _color);
    v("raycastTarget", _raycastTarget);
  }

 private:
  Color _color = Color::White();
  bool _raycastTarget = true;
};

}  // namespace engine::ui

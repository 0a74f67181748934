#pragma once

#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"
#include "engine/world/render/Material.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas within its object's rect transform. A graphic that is a raycast target
// catches the pointer over its rectangle (see EventSystem).
class Graphic : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

  // The material drawn with; null draws with the default interface material.
  const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

  // Marks the graphic for a rebuild in the next canvas step: its mesh, or its material.
  void SetVerticesDirty() { _verticesDirty = true; }
  void SetMaterialDirty() { _materialDirty = true; }
  void SetAllDirty() { _verticesDirty = _materialDirty = true; }
  bool IsVerticesDirty() const { return _verticesDirty; }
  bool IsMaterialDirty() const { return _materialDirty; }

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
  std::shared_ptr<const Material> _material;
  bool _verticesDirty = true;
  bool _materialDirty = true;
};

}  // namespace engine::ui

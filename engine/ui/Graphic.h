#pragma once

#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/ui/Color.h"
#include "engine/ui/VertexHelper.h"
#include "engine/world/render/Material.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas within its object's rect transform. A graphic that is a raycast target
// catches the pointer over its rectangle (see EventSystem).
//
// Its mesh is rebuilt in the frame's canvas step after it was marked dirty (and when it is enabled):
// OnPopulateMesh fills it, then the enabled IMeshModifier components of the object change it in
// component order. The headless engine keeps the mesh for whoever reads it instead of drawing it.
class Graphic : public Behaviour {
 public:
  Color GetColor() const { return _color; }
  // Rebuilds the mesh when it changes.
  void SetColor(Color color) {
    if (color == _color) return;
    _color = color;
    SetVerticesDirty();
  }

  // The material drawn with; null draws with the default interface material.
  const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
  void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

  // The interface material every graphic without its own is drawn with.
  static const std::shared_ptr<const Material>& DefaultGraphicMaterial();
  // The texture the graphic is drawn with: its material's main texture, else the plain white one.
  virtual std::shared_ptr<const Texture2D> MainTexture() const;

  // Marks the graphic for a rebuild in the next canvas step: its mesh, or its material.
  void SetVerticesDirty();
  void SetMaterialDirty();
  void SetAllDirty();
  bool IsVerticesDirty() const { return _verticesDirty; }
  bool IsMaterialDirty() const { return _materialDirty; }

  // Builds the mesh now: OnPopulateMesh, then the mesh modifiers. The canvas step calls it for a
  // dirty graphic that is active and enabled.
  void Rebuild();
  // The mesh of the last rebuild.
  const VertexHelper& Mesh() const { return _mesh; }
  int32_t RebuildCount() const { return _rebuildCount; }

  // Whether this graphic is a text label (whose mesh is one quad per character).
  bool IsText() const;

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

 protected:
  // Marks everything dirty; a graphic that overrides it calls it first.
  void OnEnable() override;
  // Fills the mesh; by default one quad over the rectangle in the graphic's colour, its corners
  // bottom-left, top-left, top-right, bottom-right with uv (0, 0) to (1, 1).
  virtual void OnPopulateMesh(VertexHelper& vh);
  // The default quad over `rect` with the given uv corners.
  void AddRectQuad(VertexHelper& vh, engine::Rect rect, Vector2 uvMin, Vector2 uvMax) const;

 private:
  friend class CanvasUpdateRegistry;

  Color _color = Color::White();
  bool _raycastTarget = true;
  std::shared_ptr<const Material> _material;
  bool _verticesDirty = true;
  bool _materialDirty = true;
  bool _queued = false;  // waits in the canvas step's list
  int32_t _rebuildCount = 0;
  VertexHelper _mesh;
};

}  // namespace engine::ui

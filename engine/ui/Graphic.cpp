/*
 * Marking a graphic sets its dirty flags and queues it with the canvas registry, which later calls
 * Rebuild to refill the mesh and run the modifiers over it. The registry clears the material flag
 * itself, and Rebuild clears only the vertex flag.
 */
#include "engine/ui/Graphic.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/render/Texture2D.h"

namespace engine::ui {

Canvas* Graphic::GetCanvas() const {
  return GetComponentInParent<Canvas>(true);
}

RectTransform* Graphic::GetRectTransform() const {
  return GetComponent<RectTransform>();
}

const std::shared_ptr<const Material>& Graphic::DefaultGraphicMaterial() {
  // Built once on first use and shared from then on, so callers can compare materials by pointer.
  static const std::shared_ptr<const Material> material = [] {
    auto made = std::make_shared<Material>();
    made->name = "Default UI Material";
    return std::shared_ptr<const Material>(std::move(made));
  }();
  return material;
}

std::shared_ptr<const Texture2D> Graphic::MainTexture() const {
  if (_material != nullptr && _material->mainTexture != nullptr) return _material->mainTexture;
  return Texture2D::WhiteTexture();
}

void Graphic::SetVerticesDirty() {
  _verticesDirty = true;
  CanvasUpdateRegistry::Current().RegisterForGraphicRebuild(*this);
}

void Graphic::SetMaterialDirty() {
  // A material mark alone does not refill the mesh; the canvas step rebuilds only when the vertex
  // flag is set.
  _materialDirty = true;
  CanvasUpdateRegistry::Current().RegisterForGraphicRebuild(*this);
}

void Graphic::SetAllDirty() {
  _verticesDirty = _materialDirty = true;
  CanvasUpdateRegistry::Current().RegisterForGraphicRebuild(*this);
}

void Graphic::OnEnable() {
  SetAllDirty();
}

bool Graphic::IsText() const {
  return dynamic_cast<const Text*>(this) != nullptr;
}

void Graphic::Rebuild() {
  // Cleared first, so a mark made by OnPopulateMesh or a modifier survives this rebuild and is
  // handled in the next step.
  _verticesDirty = false;
  _mesh.Clear();
  OnPopulateMesh(_mesh);
  // Walked by index rather than collected, so a steady rebuild allocates nothing.
  const GameObject& object = GetGameObject();
  // The count is read on each pass, so a modifier that adds or removes components does not push
  // the index out of range.
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    auto* modifier = dynamic_cast<IMeshModifier*>(&component);
    if (modifier != nullptr && component.Enabled()) modifier->ModifyMesh(_mesh);
  }
  ++_rebuildCount;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rect = GetRectTransform();
  // Without a rect transform the quad comes from a default Rect, so the mesh still gets its four
  // vertices.
  AddRectQuad(vh, rect != nullptr ? rect->GetRect() : Rect{}, {0.0f, 0.0f}, {1.0f, 1.0f});
}

void Graphic::AddRectQuad(VertexHelper& vh, Rect rect, Vector2 uvMin, Vector2 uvMax) const {
  const Color32 color = Color32::FromColor(_color);
  const std::array<UIVertex, 4> quad{{
      {{rect.x, rect.y, 0.0f}, color, {uvMin.x, uvMin.y}},
      {{rect.x, rect.YMax(), 0.0f}, color, {uvMin.x, uvMax.y}},
      {{rect.XMax(), rect.YMax(), 0.0f}, color, {uvMax.x, uvMax.y}},
      {{rect.XMax(), rect.y, 0.0f}, color, {uvMax.x, uvMin.y}},
  }};
  vh.AddUIVertexQuad(quad);
}

}  // namespace engine::ui

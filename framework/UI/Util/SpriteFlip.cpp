/*
 * Rewrites the vertices of a built mesh about the rectangle's centre: laying first, then the
 * mirrors, then the triangle order. The setters only store flags and mark the graphic dirty, so a
 * change shows when ModifyMesh next runs. With no flag set, or the component inactive, the mesh is
 * left alone.
 */
#include "framework/UI/Util/SpriteFlip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Velmorant::UI::Util {

const engine::Vector2 SpriteFlip::Center{0.5f, 0.5f};
const engine::Quaternion SpriteFlip::RotZ90 = engine::Quaternion::Euler({0.0f, 0.0f, 90.0f});

void SpriteFlip::SetIsLay(bool value) {
  if (value == isLay) return;
  isLay = value;
  SetGraphicDirty();
}

void SpriteFlip::SetHorizontal(bool value) {
  if (value == horizontal) return;
  horizontal = value;
  SetGraphicDirty();
}

void SpriteFlip::SetVertical(bool value) {
  if (value == vertical) return;
  vertical = value;
  SetGraphicDirty();
}

void SpriteFlip::Set(bool horizontalFlip, bool verticalFlip) {
  horizontal = horizontalFlip;
  vertical = verticalFlip;
  SetGraphicDirty();
}

void SpriteFlip::Set(bool horizontalFlip, bool verticalFlip, bool lay) {
  horizontal = horizontalFlip;
  vertical = verticalFlip;
  isLay = lay;
  SetGraphicDirty();
}

void SpriteFlip::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActiveAndEnabled() || !(isLay || horizontal || vertical)) return;
  const engine::ui::Graphic* graphic = GetGraphic();
  const engine::ui::RectTransform* rectTransform = graphic != nullptr ? graphic->GetRectTransform() : nullptr;
  if (rectTransform == nullptr) return;
  const engine::Rect rect = rectTransform->GetRect();
  const engine::Vector2 pivot = rectTransform->Pivot();
  const float w = rect.width;
  const float h = rect.height;
  // Vertex positions are relative to the pivot, so the centre depends on it: width 200 with pivot
  // 0 puts cx at 100, and a mirror sends x 30 to 170.
  const float cx = w * (Center.x - pivot.x);
  const float cy = h * (Center.y - pivot.y);
  // An empty rectangle cannot be stretched back: laying it only turns it.
  const float aspect = w > 0.0f && h > 0.0f ? w / h : 1.0f;

  engine::ui::UIVertex vertex;
  for (int32_t i = 0; i < vh.CurrentVertCount(); ++i) {
    vh.PopulateUIVertex(vertex, i);
    engine::Vector3 p = vertex.position;
    if (isLay) {
      const engine::Vector3 r = RotZ90 * engine::Vector3{p.x - cx, p.y - cy, p.z};
      // In a 200 by 100 rectangle the corner (100, 50) from the centre turns to (-50, 100); aspect
      // 2 stretches that to (-100, 50), again a corner.
      p = {cx + aspect * r.x, cy + r.y / aspect, r.z};
    }
    if (horizontal) p.x = 2.0f * cx - p.x;
    if (vertical) p.y = 2.0f * cy - p.y;
    vertex.position = p;
    vh.SetUIVertex(vertex, i);
  }
  // Reading the list backwards turns (a, b, c) into (c, b, a), undoing the winding change of one
  // mirror; two mirrors amount to a half turn and keep the winding.
  if (horizontal != vertical) std::reverse(vh.Indices().begin(), vh.Indices().end());
}

}  // namespace Velmorant::UI::Util

/*
 * Rescales the screen position of a world point to the canvas rectangle and hands the result on as
 * the icons' spread point.
 */
#include "framework/UI/CurrencyHUDBase.h"

#include "engine/world/camera/Camera.h"
#include "engine/world/camera/Screen.h"

namespace Velmorant::UI {

void CurrencyHUDBase::SetSpreadPoint_FromWorld(engine::Vector3 worldPos, const engine::Camera* worldCamera,
                                               const engine::ui::RectTransform* uiCanvasRect) {
  if (worldCamera == nullptr || uiCanvasRect == nullptr) return;
  engine::Vector3 screen = worldCamera->WorldToScreenPoint(worldPos);
  engine::Rect rect = uiCanvasRect->GetRect();
  float w = rect.width;
  float h = rect.height;
  engine::Vector3 p = uiCanvasRect->GetTransform().Position();
  float s = uiCanvasRect->GetTransform().LocalScale().x;
  float sw = static_cast<float>(engine::Screen::Width());
  float sh = static_cast<float>(engine::Screen::Height());
  // A screen.x of half sw gives w * 0.5 - w * 0.5 = 0, so the point falls on p.x; at sw it lies w
  // * 0.5 * s further right.
  SetSpreadPoint_FromUI(
      {p.x + (screen.x / sw * w - w * 0.5f) * s, p.y + (screen.y / sh * h - h * 0.5f) * s, p.z});
}

}  // namespace Velmorant::UI

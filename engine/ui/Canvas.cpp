/*
 * Fits a root screen-space canvas to the screen when it is enabled, its mode or scale changes, or
 * the screen size differs from the one last covered.
 */
#include "engine/ui/Canvas.h"

#include <stdexcept>

#include "engine/world/camera/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {


void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  CoverScreen();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused too.
  if (!(factor > 0.0f)) throw std::invalid_argument("Canvas::SetScaleFactor: the factor must be positive");
  _scaleFactor = factor;
  CoverScreen();
}

// The search starts at the parent so that this canvas does not find itself.
bool Canvas::IsRootCanvas() const {
  Transform* parent = GetTransform().Parent();
  return parent == nullptr || parent->GetGameObject().GetComponentInParent<Canvas>(true) == nullptr;
}

void Canvas::Update() {
  if (_coveredWidth != Screen::Width() || _coveredHeight != Screen::Height()) CoverScreen();
}

void Canvas::CoverScreen() {
  if (!IsScreenSpace() || !IsRootCanvas()) return;
  auto* rect = GetComponent<RectTransform>();
  if (rect == nullptr) return;
  _coveredWidth = Screen::Width();
  _coveredHeight = Screen::Height();
  const Vector2 screen = Screen::Size();
  Transform& transform = GetTransform();
  transform.SetLocalScale({_scaleFactor, _scaleFactor, _scaleFactor});
  RectLayout layout;
  layout.anchorMin = layout.anchorMax = Vector2::Zero();
  // With both anchors equal, sizeDelta is the size itself: a 1920x1080 screen at factor 2 gives
  // 960x540 units, centred at (960, 540).
  layout.sizeDelta = screen / _scaleFactor;
  rect->SetLayout(layout);
  transform.SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

}  // namespace engine::ui

/*
 * Limits the fill amount, derives the pixel scale and fits the rectangle to the sprite.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
  _fillAmount = Mathf::Clamp01(amount);
}

float Image::PixelsPerUnit() const {
  constexpr float kReferencePixelsPerUnit = 100.0f;
  // Without a sprite the ratio is 1, leaving just the multiplier.
  float spritePixelsPerUnit = _sprite.IsSet() ? _sprite.pixelsPerUnit : kReferencePixelsPerUnit;
  return spritePixelsPerUnit / kReferencePixelsPerUnit * _pixelsPerUnitMultiplier;
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (rect == nullptr || !_sprite.IsSet()) return;
  RectLayout layout = rect->Layout();
  // Both changes go into one copy, so the rectangle is laid out once.
  layout.anchorMax = layout.anchorMin;
  layout.sizeDelta = _sprite.size;
  rect->SetLayout(layout);
}

}  // namespace engine::ui

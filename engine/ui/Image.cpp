#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetFillAmount(float amount) {
  _fillAmount = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (rect == nullptr || !_sprite.IsSet()) return;
  RectLayout layout = rect->Layout();
  layout.anchorMax = layout.anchorMin;
  layout.sizeDelta = _sprite.size;
  rect->SetLayout(layout);
}

}  // namespace engine::ui

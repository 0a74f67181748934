#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Canvas* Graphic::GetCanvas() const {
  return GetComponentInParent<Canvas>(true);
}

RectTransform* Graphic::GetRectTransform() const {
  return GetComponent<RectTransform>();
}

}  // namespace engine::ui

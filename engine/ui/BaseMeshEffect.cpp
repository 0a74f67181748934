/*
 * Looks up the graphic on each request and marks its vertices dirty if there is one.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

Graphic* BaseMeshEffect::GetGraphic() const {
  return GetComponent<Graphic>();
}

void BaseMeshEffect::SetGraphicDirty() const {
  if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace engine::ui

/*
 * Draws a texture through a single quad whose uv corners come from the uv rectangle.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::shared_ptr<const Texture2D> RawImage::MainTexture() const {
  if (_texture != nullptr) return _texture;
  return Graphic::MainTexture();
}

void RawImage::SetUvRect(Rect uv) {
  if (uv == _uvRect) return;
  _uvRect = uv;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  const RectTransform* rect = GetRectTransform();
  // With a negative uv width the second corner lies left of the first, which mirrors the image.
  AddRectQuad(vh, rect != nullptr ? rect->GetRect() : Rect{}, {_uvRect.x, _uvRect.y},
              {_uvRect.XMax(), _uvRect.YMax()});
}

}  // namespace engine::ui

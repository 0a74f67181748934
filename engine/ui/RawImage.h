#pragma once

#include <memory>
#include <utility>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/world/render/Texture2D.h"

namespace engine::ui {

// A texture drawn in the rectangle, showing the part of it the uv rectangle names (in texture
// fractions; a negative width or height mirrors it).
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }
  Rect UvRect() const { return _uvRect; }
  void SetUvRect(Rect uv) { _uvRect = uv; }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
  }

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui

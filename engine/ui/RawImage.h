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
  // Rebuilds the mesh when it changes.
  void SetUvRect(Rect uv);

  // Its own texture, else the material's or the plain white one.
  std::shared_ptr<const Texture2D> MainTexture() const override;

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
  }

 protected:
  // One quad over the rectangle showing the uv rectangle.
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture2D> _texture;
  Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine::ui

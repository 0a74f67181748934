#pragma once

#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Shows a sprite in the world, tinted by a colour. Content name "SpriteRenderer".
class SpriteRenderer : public Component {
 public:
  const ui::Sprite& GetSprite() const { return _sprite; }
  void SetSprite(ui::Sprite sprite) { _sprite = std::move(sprite); }
  ui::Color GetColor() const { return _color; }
  void SetColor(ui::Color color) { _color = color; }

  template <class V>
  void VisitFields(V& v) {
    v("sprite", _sprite);
    v("color", _color);
  }

 private:
  ui::Sprite _sprite;
  ui::Color _color = ui::Color::White();
};

}  // namespace engine

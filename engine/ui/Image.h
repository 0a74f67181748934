#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// A sprite drawn in the rectangle, tinted by the colour; the fill amount is the shown fraction of a
// filled image (bars and radial timers). Only a Filled image draws by its fill amount; the other
// kinds always fill their rectangle.
class Image : public Graphic {
 public:
  enum class Type : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  friend constexpr std::array<Type, 4> EnumValues(Type) {
    return {Type::Simple, Type::Sliced, Type::Tiled, Type::Filled};
  }

  Type GetType() const { return _type; }
  void SetType(Type type) { _type = type; }

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

  float FillAmount() const { return _fillAmount; }
  // Clamped to [0, 1].
  void SetFillAmount(float amount);

  // Canvas units per sprite pixel: the sprite's pixels per unit over the canvas's reference of 100,
  // times the multiplier.
  float PixelsPerUnit() const;
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier) { _pixelsPerUnitMultiplier = multiplier; }

  // Sizes the rectangle to the sprite's pixels: the anchors close on the lower-left one, so the
  // rectangle is exactly that size. Nothing without a sprite or a rect transform.
  void SetNativeSize();

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("sprite", _sprite);
    v("type", _type);
    v("fillAmount", _fillAmount);
  }

 private:
  Sprite _sprite;
  Type _type = Type::Simple;
  float _fillAmount = 1.0f;
  float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace engine::ui

#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/world/render/Material.h"

namespace Velmorant::Util::STM {

// The toast's look, the record "Velmorant/SimpleToastMessageSettings". Font and font material are
// set at run time only (SetFont); a record leaves them to the template.
class SimpleToastMessageSettings {
 public:
  const engine::ui::Sprite& BgSprite() const { return _bgSprite; }
  engine::ui::Color BgColor() const { return _bgColor; }
  engine::Vector2 PositionOffset() const { return _posOffset; }
  const std::shared_ptr<const engine::ui::Font>& FontAsset() const { return _fontAsset; }
  const std::shared_ptr<const engine::Material>& FontMaterial() const { return _fontMaterial; }
  int32_t SortingOrder() const { return _sortingOrder; }

  template <class V>
  void VisitFields(V& v) {
    v("_bgSprite", _bgSprite);
    v("_bgColor", _bgColor);
    v("_posOffset", _posOffset);
    v("_sortingOrder", _sortingOrder);
  }

 private:
  engine::ui::Sprite _bgSprite;
  engine::ui::Color _bgColor{0.0f, 0.0f, 0.0f, 0.5f};
  engine::Vector2 _posOffset;
  std::shared_ptr<const engine::ui::Font> _fontAsset;
  std::shared_ptr<const engine::Material> _fontMaterial;
  int32_t _sortingOrder = 20;
};

}  // namespace Velmorant::Util::STM

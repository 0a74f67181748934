#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Velmorant::UI {

// One icon of a currency burst. Setters skip a missing part; getters then give zero.
class CurrencyParticle : public engine::Behaviour {
 public:
  engine::Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(engine::Vector2 position);
  engine::Vector2 SizeDelta() const;
  void SetSizeDelta(engine::Vector2 size);
  engine::Vector3 LocalScale() const;
  void SetLocalScale(engine::Vector3 scale);
  const engine::ui::Sprite* IconSprite() const;
  void SetIconSprite(const engine::ui::Sprite& sprite);
  // Clamped to [0, 1] when read.
  float Alpha() const;
  void SetAlpha(float alpha);
  bool IsUsed() const { return _isUsed; }

  // Parks the icon far off screen at scale one, transparent and free.
  void Init();
  void Use() { _isUsed = true; }

  template <class V>
  void VisitFields(V& v) {
    v("_rectTransform", _rectTransform);
    v("_icon", _icon);
    v("_group", _group);
    v("_isUsed", _isUsed);
  }

 private:
  engine::Ref<engine::ui::RectTransform> _rectTransform;
  engine::Ref<engine::ui::Image> _icon;
  engine::Ref<engine::ui::CanvasGroup> _group;
  bool _isUsed = false;
};

}  // namespace Velmorant::UI

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/kit/UI/UIElement.h"

namespace Kestrolane {

// A level bar of one image per level: the images up to the value show the unlocked icon, the rest
// the locked one.
class ProgressBarWithItems : public UIElement {
 public:
  // Stores `value` and redraws.
  void SetProgress(int32_t value);
  // Value 0.
  void ResetValues() { _value = 0; }
  // The number of images.
  int32_t GetMaxValue() const { return static_cast<int32_t>(_items.size()); }
  // Clamps the value to 0 .. the number of images and redraws the images.
  void OnValueChanged();
  int32_t Value() const { return _value; }

  std::vector<engine::Ref<engine::ui::Image>> _items;
  engine::ui::Sprite _unlockedItemIcon;
  engine::ui::Sprite _lockedItemIcon;

  template <class V>
  void VisitFields(V& v) {
    UIElement::VisitFields(v);
    v("_items", _items);
    v("_unlockedItemIcon", _unlockedItemIcon);
    v("_lockedItemIcon", _lockedItemIcon);
    v("_value", _value);
  }

 protected:
  // With the kit's warnings on, logs what the bar lacks.
  void Start() override;
  void OnShow() override {}
  void OnHide() override {}

 private:
  int32_t _value = 0;
};

}  // namespace Kestrolane

#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// A resource's icon and its amount in decimal.
class ResourceCounter : public engine::Behaviour {
 public:
  // The amount, raised to 0 when negative, shown on the label.
  void SetValue(int32_t value);
  int32_t Value() const { return _value; }

  // The editor's hooks: the stored amount shown, and the icon put into the image.
  void OnValueChanged() { SetValue(_value); }
  void OnIconChanged();

  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Image> _image;
  engine::ui::Sprite _icon;

  template <class V>
  void VisitFields(V& v) {
    v("_text", _text);
    v("_image", _image);
    v("_icon", _icon);
    v("_value", _value);
  }

 protected:
  void Start() override;

 private:
  int32_t _value = 0;
};

}  // namespace Kestrolane

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// A button whose label and resource icon take one tint while it is enabled and another while it is
// disabled. With isNotUseVisual set it is left alone: text, icon and enabling do nothing.
class ButtonInteractive : public engine::Behaviour {
 public:
  void SetText(const std::string& text);
  void HideIcon();
  // The interactable flag and the tint of the icon and the label.
  void SetEnableButton(bool enable);
  // The button's target image takes the sprite (also with isNotUseVisual).
  void SetImageMax(const engine::ui::Sprite& sprite);

  // The button of the same object, found on creation.
  engine::ui::Button* Button() const { return _button.Get(); }

  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::ui::Image> _resourceIcon;
  engine::ui::Color _colorDefault = engine::ui::Color::White();
  engine::ui::Color _colorDisable = engine::ui::Color::White();
  bool isNotUseVisual = false;

  template <class V>
  void VisitFields(V& v) {
    v("_text", _text);
    v("_resourceIcon", _resourceIcon);
    v("_colorDefault", _colorDefault);
    v("_colorDisable", _colorDisable);
    v("isNotUseVisual", isNotUseVisual);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Kestrolane

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// A buy button of the kit: its label, its currency icon and the background it shows at the
// maximum level.
class ButtonBuy : public engine::Behaviour {
 public:
  void SetText(const std::string& text);
  // Deactivates the currency icon, when there is one.
  void HideIcon();
  // The button's interactable flag.
  void SetEnableButton(bool enable);
  // Activates the maximum-level background, when there is one.
  void SetImageMax();

  // The button of the same object, found on creation; null when it has none.
  engine::ui::Button* Button() const { return _button.Get(); }

  engine::Ref<engine::ui::Text> _text;
  engine::Ref<engine::GameObject> _resourceIcon;
  engine::Ref<engine::GameObject> bgMax;

  template <class V>
  void VisitFields(V& v) {
    v("_text", _text);
    v("_resourceIcon", _resourceIcon);
    v("bgMax", bgMax);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Kestrolane

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Velmorant::UI {

// Opens the configured web address when its button is clicked.
class SimpleOpenURLBtn : public engine::Behaviour {
 public:
  // The click handler: only a click of `_button`, and only with an address.
  void OnClickButton_OpenUrlEvent(engine::ui::Button* button);

  template <class V>
  void VisitFields(V& v) {
    v("_url", _url);
    v("_button", _button);
  }

 private:
  std::string _url;
  engine::Ref<engine::ui::Button> _button;
};

}  // namespace Velmorant::UI

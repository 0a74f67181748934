#pragma once

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off switch: a click while it is active, enabled and interactable flips it.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool IsOn() const { return _isOn; }
  // Sets the state; a change raises OnValueChanged unless `notify` is false.
  void SetIsOn(bool isOn, bool notify = true);

  void OnPointerClick(const PointerEventData& event) override;

  Event<bool> OnValueChanged;

  template <class V>
  void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("isOn", _isOn);
  }

 private:
  bool _isOn = true;
};

}  // namespace engine::ui

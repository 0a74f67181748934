#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "game/UI/ToggleSwitch.h"

namespace Kestrolane::UI {

// A switch whose background and handle colours follow the slide, and whose on and off labels
// follow the state.
class ToggleSwitchColorChange : public ToggleSwitch {
 public:
  // The colours at the current slider value, and the labels of the current state.
  void ChangeColors();

  // Editor fields.
  engine::Ref<engine::ui::Image> backgroundImage;
  engine::Ref<engine::ui::Image> handleImage;
  bool recolorBackground = false;
  bool recolorHandle = false;
  bool changeText = false;
  engine::ui::Color backgroundColorOff = engine::ui::Color::White();
  engine::ui::Color backgroundColorOn = engine::ui::Color::White();
  engine::ui::Color handleColorOff = engine::ui::Color::White();
  engine::ui::Color handleColorOn = engine::ui::Color::White();
  engine::Ref<engine::GameObject> txtOn;
  engine::Ref<engine::GameObject> txtOff;

  template <class V>
  void VisitFields(V& v) {
    ToggleSwitch::VisitFields(v);
    v("backgroundImage", backgroundImage);
    v("handleImage", handleImage);
    v("recolorBackground", recolorBackground);
    v("recolorHandle", recolorHandle);
    v("changeText", changeText);
    v("backgroundColorOff", backgroundColorOff);
    v("backgroundColorOn", backgroundColorOn);
    v("handleColorOff", handleColorOff);
    v("handleColorOn", handleColorOn);
    v("txtOn", txtOn);
    v("txtOff", txtOff);
  }

 protected:
  void Awake() override;
  // Only the colour update is added and removed: the base's slider set-up on enable and its stop of
  // a slide on disable do not run for this switch.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isBackgroundImageNotNull = false;
  bool _isHandleImageNotNull = false;
};

}  // namespace Kestrolane::UI

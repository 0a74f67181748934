#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/ToggleSwitch.h"

namespace Kestrolane {

// The settings panel: the sound and vibration switches, stored through the player's settings, and
// the app's version.
class PanelSetting : public engine::Behaviour {
 public:
  // Sets the sound switch (with its slide), stores the setting, turns the store's music
  // volume on or off and resumes or pauses the world map's music.
  void SetStatusSound(bool isSound);
  // Sets the vibration switch and stores the setting.
  void SetStatusHaptic(bool isVibration);
  void OnChangeSoundON() { SetStatusSound(true); }
  void OnChangeSoundOFF() { SetStatusSound(false); }
  void OnChangeHapticON() { SetStatusHaptic(true); }
  void OnChangeHapticOFF() { SetStatusHaptic(false); }
  // Deactivates the panel.
  void OnClickBtnClose();

  // Editor fields.
  engine::Ref<UI::ToggleSwitch> togSound;
  engine::Ref<UI::ToggleSwitch> togHaptic;
  engine::Ref<engine::ui::Text> txtVersion;
  engine::Ref<engine::ui::Button> btnClose;
  engine::Ref<engine::ui::Button> btnBgClose;

  template <class V>
  void VisitFields(V& v) {
    v("togSound", togSound);
    v("togHaptic", togHaptic);
    v("txtVersion", txtVersion);
    v("btnClose", btnClose);
    v("btnBgClose", btnBgClose);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane

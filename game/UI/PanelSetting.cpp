/*
 * Connects the sound and vibration switches to the stored player settings and shows the app
 * version. A flipped switch raises its on or off event, whose handler calls SetStatusSound or
 * SetStatusHaptic; these update the switch, the stored value and, for sound, the music. Opening
 * the panel sends the stored values through the same two methods.
 */
#include "game/UI/PanelSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Manager/AudioManager.h"
#include "game/Systems/PlayerSetting.h"
#include "game/TransferMap/ManagerTransferMap.h"

namespace Kestrolane {

void PanelSetting::OnEnable() {
  if (engine::ui::Text* version = txtVersion.Get())
    version->SetText("Version " + engine::Runtime::Current().App().Version());
  if (UI::ToggleSwitch* sound = togSound.Get()) {
    sound->onToggleOn += engine::Action<>(this, &PanelSetting::OnChangeSoundON);
    sound->onToggleOff += engine::Action<>(this, &PanelSetting::OnChangeSoundOFF);
  }
  if (UI::ToggleSwitch* haptic = togHaptic.Get()) {
    haptic->onToggleOn += engine::Action<>(this, &PanelSetting::OnChangeHapticON);
    haptic->onToggleOff += engine::Action<>(this, &PanelSetting::OnChangeHapticOFF);
  }
  // Both buttons share one handler, so either of them closes the panel.
  for (engine::ui::Button* button : {btnClose.Get(), btnBgClose.Get()}) {
    if (button != nullptr)
      button->OnClick.AddListener(engine::Action<>(this, &PanelSetting::OnClickBtnClose));
  }
  // Without a PlayerSetting the switches keep the position they had.
  if (const PlayerSetting* settings = PlayerSetting::instance()) {
    SetStatusSound(settings->GetSound());
    SetStatusHaptic(settings->GetVibration());
  }
}

// Mirrors OnEnable handler by handler; one left out would be added again at the next opening and
// run twice per event.
void PanelSetting::OnDisable() {
  if (UI::ToggleSwitch* sound = togSound.Get()) {
    sound->onToggleOn -= engine::Action<>(this, &PanelSetting::OnChangeSoundON);
    sound->onToggleOff -= engine::Action<>(this, &PanelSetting::OnChangeSoundOFF);
  }
  if (UI::ToggleSwitch* haptic = togHaptic.Get()) {
    haptic->onToggleOn -= engine::Action<>(this, &PanelSetting::OnChangeHapticON);
    haptic->onToggleOff -= engine::Action<>(this, &PanelSetting::OnChangeHapticOFF);
  }
  for (engine::ui::Button* button : {btnClose.Get(), btnBgClose.Get()}) {
    if (button != nullptr)
      button->OnClick.RemoveListener(engine::Action<>(this, &PanelSetting::OnClickBtnClose));
  }
}

void PanelSetting::SetStatusSound(bool isSound) {
  if (UI::ToggleSwitch* sound = togSound.Get()) sound->ToggleBySetting(isSound);
  if (PlayerSetting* settings = PlayerSetting::instance()) settings->SetSound(isSound);
  // The two music owners are looked up separately, so the setting is stored and applied to
  // whichever exists.
  if (AudioManager* audio = AudioManager::instance()) audio->SetVolumeBGM(isSound);
  if (ManagerTransferMap* map = ManagerTransferMap::Instance()) map->OnOffBGM(isSound);
}

void PanelSetting::SetStatusHaptic(bool isVibration) {
  if (UI::ToggleSwitch* haptic = togHaptic.Get()) haptic->ToggleBySetting(isVibration);
  if (PlayerSetting* settings = PlayerSetting::instance()) settings->SetVibration(isVibration);
}

void PanelSetting::OnClickBtnClose() {
  // Deactivating the object also leads to OnDisable, which detaches the handlers.
  GetGameObject().SetActive(false);
}

}  // namespace Kestrolane

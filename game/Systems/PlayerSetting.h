#pragma once

#include "engine/core/Behaviour.h"
#include "game/Model/PlayerSettingData.h"

namespace Kestrolane {

// The sound and vibration switches under "player_setting_key", kept by the first instance for the
// whole run. A later copy destroys its object at the end of the frame but still loads once.
class PlayerSetting : public engine::Behaviour {
 public:
  static PlayerSetting* instance();

  void SetSound(bool on);
  void SetVibration(bool on);
  bool GetSound() const { return playerSettingData.Sounds; }
  bool GetVibration() const { return playerSettingData.Vibration; }
  // Stores the record without flushing.
  void SaveData() const;

  PlayerSettingData playerSettingData;

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};

}  // namespace Kestrolane

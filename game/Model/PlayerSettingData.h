#pragma once

namespace Kestrolane {

// The player's sound and vibration switches ("player_setting_key").
struct PlayerSettingData {
  bool Sounds = false;
  bool Vibration = false;

  template <class V>
  void VisitFields(V& v) {
    v("Sounds", Sounds);
    v("Vibration", Vibration);
  }
};

}  // namespace Kestrolane

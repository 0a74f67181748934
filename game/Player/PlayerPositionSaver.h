#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// Keeps the figure's position per store scene under "PlayerPosition_Level_" + the scene's build
// index: restored at start, saved on pause, quit and destruction. Starts before PosPlayerInit, so
// the opening's start point wins over the saved position.
class PlayerPositionSaver : public engine::Behaviour {
 public:
  static constexpr int32_t kScriptOrder = -10;

  // The position saved for the scene (which becomes the current one): three numbers joined by ",",
  // else zero.
  engine::Vector3 LoadPlayerPosition(int32_t levelIndex);
  // Writes the figure's world position for the current scene; no flush.
  void SavePlayerPosition();
  static std::string GetPlayerPrefsKey(int32_t levelIndex);

  int32_t currentLevelIndex = 0;

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;
};

}  // namespace Kestrolane

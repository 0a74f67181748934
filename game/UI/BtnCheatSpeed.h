#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

class Player;
class PlayerMover;

// The development control of the player's walking speed. Outside development builds it
// deactivates itself at creation and does nothing.
class BtnCheatSpeed : public engine::Behaviour {
 public:
  void OnClickAddSpeed();
  void OnClickAddReduce();
  // The walker's move speed as text.
  void UpdateUISpeed();

  // Editor fields.
  engine::Ref<engine::ui::Text> txtSpeedCur;
  engine::Ref<PlayerMover> playerMover;
  engine::Ref<Player> _playerRef;

  template <class V>
  void VisitFields(V& v) {
    v("txtSpeedCur", txtSpeedCur);
    v("playerMover", playerMover);
    v("_playerRef", _playerRef);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace Kestrolane

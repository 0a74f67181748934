#pragma once

#include "engine/core/Ref.h"
#include "game/Systems/Initializable.h"

namespace Kestrolane {

class Player;
class PlayerMover;
class UpgradableItem;

// Turns the player's upgrade rows into the figure's walking speed and carrying capacity, from the
// player configuration; a level outside its list changes nothing.
class ManageUIUpgrade : public Initializable {
 public:
  void Initialize() override;
  void ChangeSpeed();
  void ChangeCapacity();

  void OnUpgradeSpeed(int32_t level);
  void OnUpgradeCapacity(int32_t level);

  engine::Ref<UpgradableItem> _speedStaffUpgradable;
  engine::Ref<UpgradableItem> _capacityStaffUpgradable;
  engine::Ref<PlayerMover> _playerMover;
  engine::Ref<Player> _player;

  template <class V>
  void VisitFields(V& v) {
    v("_speedStaffUpgradable", _speedStaffUpgradable);
    v("_capacityStaffUpgradable", _capacityStaffUpgradable);
    v("_playerMover", _playerMover);
    v("_player", _player);
  }

 protected:
  void Start() override;
  void OnDisable() override;
};

}  // namespace Kestrolane

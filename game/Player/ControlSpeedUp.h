#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/particles/ParticleSystem.h"
#include "game/Player/Inventory.h"
#include "game/Player/PlayerMover.h"

namespace Kestrolane {

// The scooter boost: on "SHOW_SEGWAY" the figure rides the scooter, walks faster by `multiplier`
// (up to the game's maximum) and carries its stack higher; on "HIDE_SEGWAY" it walks again at the
// base speed. A second "SHOW_SEGWAY" while riding does not multiply again.
class ControlSpeedUp : public engine::Behaviour {
 public:
  static constexpr const char* SHOW_SEGWAY = "SHOW_SEGWAY";
  static constexpr const char* HIDE_SEGWAY = "HIDE_SEGWAY";
  // The scooter's animation states.
  static const int32_t animMove;
  static const int32_t animIlde;

  // The listener of "SHOW_SEGWAY"; `time` is the boost's remaining seconds.
  void ShowSegway(float time);
  void HideSegway();

  // Editor fields.
  engine::Ref<PlayerMover> _playerMover;
  engine::Ref<engine::Animator> _animatorPlayer;
  engine::Ref<Kestrolane::Inventory> _inventory;
  engine::Ref<engine::GameObject> _segway;
  engine::Ref<engine::Animator> _animatorSegway;
  engine::Ref<engine::ParticleSystem> fxSmoke;
  engine::Vector3 _posItemHodlerOnSegway;
  float multiplier = 1.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_playerMover", _playerMover);
    v("_animatorPlayer", _animatorPlayer);
    v("_inventory", _inventory);
    v("_segway", _segway);
    v("_animatorSegway", _animatorSegway);
    v("fxSmoke", fxSmoke);
    v("_posItemHodlerOnSegway", _posItemHodlerOnSegway);
    v("multiplier", multiplier);
  }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoved(bool isEmptyHand);
  void OnStoped(bool isEmptyHand);
  bool IsRiding() const;
  void PlaceStackHolder(engine::Vector3 localPosition) const;
  void SetPlayerSpeedUp(bool value) const;

  // The stack holder's local position on foot, read at start.
  engine::Vector3 _posItemHodlerDefault;
};

}  // namespace Kestrolane

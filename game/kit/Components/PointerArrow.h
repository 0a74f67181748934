#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// An arrow that circles the player at a fixed distance, pointing at its target; once the player
// comes within reach of the target it raises OnReach and disables or destroys itself.
class PointerArrow : public engine::Behaviour {
 public:
  enum class ReachAction : int32_t { Disable = 0, Destroy = 1 };
  friend constexpr std::array<ReachAction, 2> EnumValues(ReachAction) {
    return {ReachAction::Disable, ReachAction::Destroy};
  }

  // Puts the arrow on the circle toward the target and turns it to face the target.
  void FollowTarget();
  // Raises OnReach, then ends the arrow as _reachAction says.
  void ReachTarget();

  engine::Event<> OnReach;

  bool _setTargetFromInspector = false;
  engine::Ref<engine::GameObject> Target;
  bool _setPlayerManually = false;
  engine::Ref<engine::GameObject> _player;
  float _distanceToPlayer = 0.0f;
  float _reachDistance = 0.0f;
  engine::Vector3 _positionOffset;
  engine::Vector3 _eulerAnglesOffset;
  ReachAction _reachAction = ReachAction::Disable;

  template <class V>
  void VisitFields(V& v) {
    v("_setTargetFromInspector", _setTargetFromInspector);
    v("Target", Target);
    v("_setPlayerManually", _setPlayerManually);
    v("_player", _player);
    v("_distanceToPlayer", _distanceToPlayer);
    v("_reachDistance", _reachDistance);
    v("_positionOffset", _positionOffset);
    v("_eulerAnglesOffset", _eulerAnglesOffset);
    v("_reachAction", _reachAction);
  }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Kestrolane

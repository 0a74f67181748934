#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/animation/Animator.h"
#include "game/Interaction/IInteractionArea.h"

namespace Kestrolane {

// The freezer's lid: plays the open state when someone comes into the trigger zone of its own
// object and the close state when they leave.
class InteractionIceScreamAnim : public engine::Behaviour {
 public:
  void OnEntered();
  void OnExited();

  // Editor fields. `_duration` is kept for the data (not used at run time); negative reads as 0.
  engine::Ref<engine::Animator> _animator;
  std::string _animOpen;
  std::string _animClose;
  float _duration = 0.0f;

  // The zone, found on the own object.
  engine::Ref<IInteractionArea> _area;

  template <class V>
  void VisitFields(V& v) {
    v("_animator", _animator);
    v("_animOpen", _animOpen);
    v("_animClose", _animClose);
    v("_duration", _duration);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Interaction/IInteractionArea.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

// Grows an object while someone stands in the trigger zone of its own object and shrinks it back
// when they leave. Each change stops the opposite one where it stands, so the new one starts from
// the object's current size.
class InteractionAreaAnimation : public engine::Behaviour {
 public:
  void OnEntered();
  void OnExited();

  // Editor fields. A negative duration reads as 0.
  engine::Ref<engine::GameObject> _scaliningObject;
  engine::Vector3 _targetScale = engine::Vector3::One();
  float _duration = 0.0f;

  // The zone (found on the own object) and the object's scale at creation.
  engine::Ref<IInteractionArea> _area;
  engine::Vector3 _starttedScale = engine::Vector3::One();
  // The running grow and shrink.
  tween::Tween tweentargetScale;
  tween::Tween tweentstarttedScale;

  template <class V>
  void VisitFields(V& v) {
    v("_scaliningObject", _scaliningObject);
    v("_targetScale", _targetScale);
    v("_duration", _duration);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane

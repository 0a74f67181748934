#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "packages/tween/Ease.h"
#include "packages/tween/Tween.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Kestrolane {

// A pair of swinging leaves inside the store, on a trigger collider: they open away from each walker
// that comes in and close when one goes out. No walkers are counted: the first to leave closes the
// doors on whoever is still inside, and the next entry opens them again.
class GateController : public engine::Behaviour {
 public:
  // Opens the leaves away from `trans`: "entering" when the walker stands at a larger world x than
  // the door, or always with isOneDirection.
  void CheckGatePosition(engine::Transform& trans);
  // Stops both swings where they are and swings the leaves open, one way or the other.
  void OpenGate(bool isEnter);
  // Stops both swings where they are and swings the leaves shut.
  void CloseGate();
  // A local rotation to `rotation` (Euler degrees, the shortest way) over 0.4 s; nothing for a
  // missing leaf.
  void RotateGate(engine::GameObject* gate, engine::Vector3 rotation);

  // Editor fields; either leaf may be missing.
  engine::Ref<engine::GameObject> gate1;
  engine::Ref<engine::GameObject> gate2;
  tween::Ease ease = tween::Ease::Linear;
  bool isOneDirection = false;

  // The running swing of each leaf.
  tween::Tween tween1;
  tween::Tween tween2;

  template <class V>
  void VisitFields(V& v) {
    v("gate1", gate1);
    v("gate2", gate2);
    v("ease", ease);
    v("isOneDirection", isOneDirection);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Kestrolane

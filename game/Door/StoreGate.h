#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "packages/tween/Ease.h"
#include "packages/tween/Tween.h"

namespace engine {
class Collider;
}

namespace Kestrolane {

// The store's sliding entrance door, on a trigger collider: it opens for the player and customers
// (not staff) and closes when one of them goes out, without counting who is still inside.
class StoreGate : public engine::Behaviour {
 public:
  // Each panel stops where it stands and slides to its open local x over 0.5 s.
  void OpenGate();
  // The same towards each panel's closed local x.
  void CloseGate();

  // Editor fields. posDoor1 is the left panel's, posDoor2 the right panel's: x = the local x when
  // open, y = the local x when closed.
  engine::Ref<engine::GameObject> gateLeft;
  engine::Ref<engine::GameObject> gateRight;
  tween::Ease ease = tween::Ease::InSine;
  engine::Vector2 posDoor1;
  engine::Vector2 posDoor2;

  // The running slide of each panel.
  tween::Tween tween1;
  tween::Tween tween2;

  template <class V>
  void VisitFields(V& v) {
    v("gateLeft", gateLeft);
    v("gateRight", gateRight);
    v("ease", ease);
    v("posDoor1", posDoor1);
    v("posDoor2", posDoor2);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Whether the entrance opens for the collider's object.
  static bool IsWalker(engine::Collider& other);
  void Slide(float left, float right);
};

}  // namespace Kestrolane

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kestrolane {

class Shelf;

// The first fill of its shelf hides the hint and, half a second later, sends the camera to the
// next place to go.
class FillGoodFirst : public engine::Behaviour {
 public:
  static constexpr float kDelaySeconds = 0.5f;

  void OnFillGoodFirst();

  // Editor fields.
  engine::Ref<Shelf> _shelf;
  engine::Ref<engine::GameObject> target;

  template <class V>
  void VisitFields(V& v) {
    v("_shelf", _shelf);
    v("target", target);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void VisitTarget();
};

}  // namespace Kestrolane

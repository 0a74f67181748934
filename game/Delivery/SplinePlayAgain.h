#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "packages/spline/SplineAnimator.h"

namespace Kestrolane {

// Restarts the spline animation of its object from the start each time it is enabled.
class SplinePlayAgain : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override { _spline = GetComponent<spline::SplineAnimator>(); }
  void OnEnable() override {
    if (spline::SplineAnimator* animator = _spline.Get()) animator->Restart();
  }

 private:
  engine::Ref<spline::SplineAnimator> _spline;
};

}  // namespace Kestrolane

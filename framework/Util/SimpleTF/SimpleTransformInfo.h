#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/world/animation/AnimationCurve.h"

namespace Velmorant::Util::SimpleTF {

// A preset placement: its object's world position, world rotation and local scale, named by Key.
class SimpleTransformInfo : public engine::Behaviour {
 public:
  std::string Key;

  template <class V>
  void VisitFields(V& v) {
    v("Key", Key);
  }
};

// A named curve over normalised time.
struct CurveInfo {
  std::string Key;
  engine::AnimationCurve Curve;

  template <class V>
  void VisitFields(V& v) {
    v("Key", Key);
    v("Curve", Curve);
  }
};

}  // namespace Velmorant::Util::SimpleTF

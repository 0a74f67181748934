#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kestrolane::Utils {

// On a pooled effect template: each time the effect is enabled it takes back its template pose
// (with resetPos) and, unless its lifetime is negative, goes back to its pool after lifeTimeSecs; an
// object no pool takes back is deactivated instead.
class AutoRecycle : public engine::Behaviour {
 public:
  // Editor fields.
  bool resetPos = true;
  float lifeTimeSecs = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("resetPos", resetPos);
    v("lifeTimeSecs", lifeTimeSecs);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Recycle();

  engine::RoutineHandle _recycle;
  engine::Vector3 initialPos;
  engine::Vector3 initialScale;
  engine::Quaternion initialQuat;
};

}  // namespace Kestrolane::Utils

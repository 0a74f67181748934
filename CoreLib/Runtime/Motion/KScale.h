#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vn::corelib {

// Pops a target up to `maxScale` and shrinks it at `scaleDownSpeed` scale units per second back to
// `minScale` on KUpdate's per-frame queue, optionally showing it for the while and hiding it after.
class KScale : public engine::Behaviour {
 public:
  float maxScale = 2;
  float minScale = 1;
  bool autoHide = false;
  engine::Ref<engine::GameObject> target;
  float currentScale = 0;
  float scaleDownSpeed = 0;

  void Play();

  template <class V>
  void VisitFields(V& v) {
    v("maxScale", maxScale);
    v("minScale", minScale);
    v("autoHide", autoHide);
    v("target", target);
    v("currentScale", currentScale);
    v("scaleDownSpeed", scaleDownSpeed);
  }

 protected:
  void OnDestroy() override;

 private:
  void ScaleDown();
  void ApplyScale();
};

}  // namespace vn::corelib

#pragma once

namespace Kestrolane {

// The walker's speed (units per second) and heading smoothing time (seconds).
struct MovementOptions {
  float MoveSpeed = 0.0f;
  float RotationSmoothTime = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("MoveSpeed", MoveSpeed);
    v("RotationSmoothTime", RotationSmoothTime);
  }
};

}  // namespace Kestrolane

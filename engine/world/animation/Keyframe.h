#pragma once

namespace engine {

// A point of an animation curve: its value at `time` and the slopes leaving it to either side.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

}  // namespace engine

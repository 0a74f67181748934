#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which sides of a key use their weight (see Keyframe); an unweighted side acts as a weight of 1/3.
enum class WeightedMode : int32_t { None = 0, In = 1, Out = 2, Both = 3 };
constexpr std::array<WeightedMode, 4> EnumValues(WeightedMode) {
  return {WeightedMode::None, WeightedMode::In, WeightedMode::Out, WeightedMode::Both};
}

// A point of an animation curve: its value at `time`, the slopes leaving it to either side and,
// for weighted sides, how far along the neighbouring segment (as a share of its time) the slope's
// control point reaches.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  float inWeight = 1.0f / 3.0f;
  float outWeight = 1.0f / 3.0f;
  WeightedMode weightedMode = WeightedMode::None;

  template <class V>
  void VisitFields(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
    v("inWeight", inWeight);
    v("outWeight", outWeight);
    v("weightedMode", weightedMode);
  }
};

}  // namespace engine

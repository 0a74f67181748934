#pragma once

#include <vector>

#include "engine/world/animation/Keyframe.h"

namespace engine {

// A value over time through keyframes, cubic Hermite between neighbours and held flat before the
// first key and after the last. An infinite tangent holds the left key's value up to the next key.
// A segment with a weighted side is a cubic Bézier in time and value, its inner control points
// reaching the weights' share of the segment's time along the tangents; weights of 1/3 on both
// sides give the Hermite segment.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& Keys() const { return _keys; }
  // Replaces every key, sorted by time.
  void SetKeys(std::vector<Keyframe> keys);
  // Inserts the key in time order.
  void AddKey(Keyframe key);
  // 0 for a curve without keys.
  float Evaluate(float time) const;

  template <class V>
  void VisitFields(V& v) {
    v("keys", _keys);
  }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine

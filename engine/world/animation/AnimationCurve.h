#pragma once

#include <vector>

#include "engine/world/animation/Keyframe.h"

namespace engine {

// A value over time through keyframes, cubic Hermite between neighbours and held flat before the
// first key and after the last. An infinite tangent holds the left key's value up to the next key.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& Keys() const { return _keys; }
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

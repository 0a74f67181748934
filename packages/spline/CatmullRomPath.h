#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace spline {

// A smooth path through its knots (uniform Catmull-Rom; the end knots double as their own outer
// neighbours), walked by length so that equal fractions cover equal distances.
class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  explicit CatmullRomPath(std::vector<engine::Vector3> knots);

  const std::vector<engine::Vector3>& Knots() const { return _knots; }
  float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

  // The point at that fraction of the length: the first knot at 0 or below, exactly the last at 1
  // or above. No knots give the origin.
  engine::Vector3 PointAt(float fraction) const;

 private:
  static constexpr int kSamplesPerSegment = 16;

  engine::Vector3 SegmentPoint(size_t segment, float t) const;

  std::vector<engine::Vector3> _knots;
  std::vector<float> _lengths;  // the length up to each sample, kSamplesPerSegment per segment
};

}  // namespace spline

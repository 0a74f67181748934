/*
 * Measures the curve once into a table of running lengths, then uses the table to turn a fraction
 * of the total length into a point. The constructor adds up straight chords between samples;
 * PointAt searches the table and passes a segment and a local t to SegmentPoint.
 */
#include "packages/spline/CatmullRomPath.h"

#include <algorithm>

namespace spline {

using engine::Vector3;

CatmullRomPath::CatmullRomPath(std::vector<Vector3> knots) : _knots(std::move(knots)) {
  if (_knots.size() < 2) return;
  const size_t samples = (_knots.size() - 1) * kSamplesPerSegment;
  _lengths.reserve(samples + 1);
  _lengths.push_back(0.0f);
  Vector3 previous = _knots.front();
  for (size_t i = 1; i <= samples; ++i) {
    // Sample 16 is segment 0 at t = 1, not segment 1 at t = 0, so the last sample never asks for a
    // segment past the last knot.
    const Vector3 point =
        SegmentPoint((i - 1) / kSamplesPerSegment,
                     static_cast<float>((i - 1) % kSamplesPerSegment + 1) / kSamplesPerSegment);
    _lengths.push_back(_lengths.back() + Vector3::Distance(previous, point));
    previous = point;
  }
}

Vector3 CatmullRomPath::PointAt(float fraction) const {
  if (_knots.empty()) return Vector3::Zero();
  if (fraction <= 0.0f || Length() <= 0.0f) return _knots.front();
  if (fraction >= 1.0f) return _knots.back();
  const float distance = fraction * Length();
  // The sample interval [i, i + 1] that holds the distance, then the spot inside it by length.
  const size_t next =
      static_cast<size_t>(std::upper_bound(_lengths.begin(), _lengths.end(), distance) - _lengths.begin());
  // With lengths 0, 1, 3 and distance 2, next is 2, i is 1 and within is 0.5. The min keeps i + 1
  // in the table if rounding brings the distance up to the last entry.
  const size_t i = std::min(next, _lengths.size() - 1) - 1;
  const float span = _lengths[i + 1] - _lengths[i];
  const float within = span > 0.0f ? (distance - _lengths[i]) / span : 0.0f;
  return SegmentPoint(i / kSamplesPerSegment,
                      (static_cast<float>(i % kSamplesPerSegment) + within) / kSamplesPerSegment);
}

Vector3 CatmullRomPath::SegmentPoint(size_t segment, float t) const {
  // With three knots, segment 0 uses knots 0, 0, 1, 2 and segment 1 uses 0, 1, 2, 2.
  const Vector3 p0 = _knots[segment == 0 ? 0 : segment - 1];
  const Vector3 p1 = _knots[segment];
  const Vector3 p2 = _knots[segment + 1];
  const Vector3 p3 = _knots[std::min(segment + 2, _knots.size() - 1)];
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace spline

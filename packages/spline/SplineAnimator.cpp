/*
 * Advances a clock each frame and places the object at the matching fraction of its path.
 */
#include "packages/spline/SplineAnimator.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace spline {

void SplineAnimator::Restart() {
  _elapsed = 0.0f;
  _playing = true;
  Place();
}

void SplineAnimator::Awake() {
  // VisitFields can fill _knots without touching the path, so it is rebuilt here when the two
  // differ, before Restart places the object.
  if (_path.Knots() != _knots) _path = CatmullRomPath(_knots);
  if (_playOnAwake) Restart();
}

void SplineAnimator::Update() {
  if (!_playing) return;
  _elapsed += engine::Runtime::Current().GetTime().DeltaTime();
  if (_duration <= 0.0f) {
    _elapsed = 0.0f;
    _playing = false;
  } else if (_elapsed >= _duration) {
    if (_loop) {
      // Keeps the overshoot so the pace holds: with duration 2, an elapsed 2.5 becomes 0.5.
      _elapsed = std::fmod(_elapsed, _duration);
    } else {
      _elapsed = _duration;
      _playing = false;
    }
  }
  Place();
}

void SplineAnimator::Place() {
  if (_path.Knots().empty()) return;
  const float fraction = _duration > 0.0f ? _elapsed / _duration : 1.0f;
  GetTransform().SetLocalPosition(_path.PointAt(fraction));
}

}  // namespace spline

#include "engine/core/Time.h"

namespace engine {

float Time::DefaultFrameTime() const {
  return _targetFrameRate > 0 ? 1.0f / static_cast<float>(_targetFrameRate) : 1.0f / 60.0f;
}

void Time::BeginFrame(float frameTime) {
  ++_frameCount;
  _unscaledDeltaTime = frameTime;
  _deltaTime = static_cast<double>(frameTime) * _timeScale;
  _time += _deltaTime;
  _unscaledTime += frameTime;
  _realTime += frameTime;
}

int32_t Time::TakeDuePhysicsSteps() {
  if (_fixedDeltaTime <= 0) return 0;
  // A small tolerance so that frame times which are whole multiples of the fixed step do not lose a
  // step to rounding.
  constexpr double kTolerance = 1e-9;
  int32_t steps = 0;
  while (_physicsTime + _fixedDeltaTime <= _time + kTolerance) {
    _physicsTime += _fixedDeltaTime;
    ++steps;
  }
  return steps;
}

}  // namespace engine

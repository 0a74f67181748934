#pragma once

#include <cstdint>

namespace engine {

// The runtime's clocks. All of them are virtual: a frame advances them by the step's frame time,
// and the real-time clock additionally by whatever the runner or a test adds (work that takes real
// time, such as instantiating, is charged to it explicitly). Nothing here reads the system clock.
class Time {
 public:
  // Scaled frame time: the step's frame time times the time scale. Inside a physics step it is the
  // fixed step.
  float DeltaTime() const { return _inPhysicsStep ? _fixedDeltaTime : static_cast<float>(_deltaTime); }
  float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
  // Scaled time since start-up (the sum of scaled frame times).
  float TimeSinceStart() const { return static_cast<float>(_time); }
  float UnscaledTime() const { return static_cast<float>(_unscaledTime); }
  float RealtimeSinceStartup() const { return static_cast<float>(_realTime); }
  double ScaledTimeExact() const { return _time; }
  double UnscaledTimeExact() const { return _unscaledTime; }
  double RealTimeExact() const { return _realTime; }

  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }

  float FixedDeltaTime() const { return _fixedDeltaTime; }
  void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds; }

  // Frames begun since start-up; the first Step() is frame 1.
  int64_t FrameCount() const { return _frameCount; }

  // Recorded for the game; the frame time of Runtime::Step() without an argument is 1 / this.
  int32_t TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int32_t framesPerSecond) { _targetFrameRate = framesPerSecond; }
  float DefaultFrameTime() const;

  // Adds real time that passes outside the frame's own time, e.g. a slow frame.
  void AdvanceRealTime(double seconds) { _realTime += seconds; }
  // Real time each instantiation is charged with (0 by default).
  void SetInstantiationCost(double seconds) { _instantiationCost = seconds; }
  void ChargeInstantiation() { _realTime += _instantiationCost; }

 private:
  friend class Runtime;

  void BeginFrame(float frameTime);
  // Counts the physics steps due this frame and advances the physics clock past them.
  int32_t TakeDuePhysicsSteps();
  void SetInPhysicsStep(bool inStep) { _inPhysicsStep = inStep; }

  double _deltaTime = 0;
  double _unscaledDeltaTime = 0;
  double _time = 0;
  double _unscaledTime = 0;
  double _realTime = 0;
  double _physicsTime = 0;
  double _instantiationCost = 0;
  float _timeScale = 1;
  float _fixedDeltaTime = 0.02f;
  int64_t _frameCount = 0;
  int32_t _targetFrameRate = 60;
  bool _inPhysicsStep = false;
};

}  // namespace engine

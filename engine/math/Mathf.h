#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// Scalar helpers in single precision. Angles are in degrees unless a name says otherwise.
struct Mathf final {
  Mathf() = delete;

  static constexpr float kPI = 3.14159274f;
  static constexpr float kRad2Deg = 57.29578f;
  static constexpr float kDeg2Rad = kPI / 180.0f;
  // The smallest positive float; Approximately() never treats a difference below 8 of these as real.
  static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }

  // t wrapped into [0, length]; length must be positive.
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  // t bouncing between 0 and length; length must be positive.
  static float PingPong(float t, float length) {
    return length - std::fabs(Repeat(t, length * 2.0f) - length);
  }
  // The shortest signed turn from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
  }

  // current moved towards target by at most maxDelta, never past it.
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }

  // Critically damped approach of current towards target (the spring of Game Programming Gems 4,
  // 1.10): `velocity` carries the state between calls, `smoothTime` (at least 0.0001) is roughly
  // the time to arrive, the step is at most maxSpeed * smoothTime away from current. A result past
  // the target is the target, with the velocity zeroed.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float k = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * k) * e;
    float result = target + (change + k) * e;
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
      result = originalTarget;
      velocity = 0.0f;
    }
    return result;
  }
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(),
                      deltaTime);
  }
  // SmoothDamp of an angle in degrees, the shortest way round: the result is current plus the damped
  // part of DeltaAngle(current, target), so it may leave [0, 360).
  static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                               float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed,
                      deltaTime);
  }
  static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                               float deltaTime) {
    return SmoothDampAngle(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(),
                           deltaTime);
  }

  // Equal within a relative tolerance of one part in a million.
  static bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, kEpsilon * 8.0f);
  }

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

  // Nearest whole value, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
  static float Round(float value) { return std::nearbyint(value); }
  // The *ToInt forms saturate at the int32 range and give 0 for NaN, so no input is undefined.
  static int32_t RoundToInt(float value) { return SaturateToInt(Round(value)); }
  static int32_t FloorToInt(float value) { return SaturateToInt(std::floor(value)); }
  static int32_t CeilToInt(float value) { return SaturateToInt(std::ceil(value)); }

  // Compass heading of a ground direction in degrees: 0 along +Z, 90 along +X.
  static float Heading(float x, float z) { return std::atan2(x, z) * kRad2Deg; }

 private:
  static int32_t SaturateToInt(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    if (whole >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(whole);
  }
};

}  // namespace engine

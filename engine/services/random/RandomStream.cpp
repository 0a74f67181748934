/*
 * Expands one 32-bit seed into four state words and derives every int, float and point from
 * Next(), which alone advances them. The methods turn raw draws into ranges without rejecting any,
 * which keeps the number of draws per call fixed.
 */
#include "engine/services/random/RandomStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// k must be 1 to 31: a shift by 32 is undefined for a 32-bit value.
uint32_t RotateLeft(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void RandomStream::InitState(int32_t seed) {
  // Going through uint32_t keeps a negative seed from being sign-extended: -1 enters as
  // 4294967295. Distinct inputs to SplitMix64 give distinct outputs, so a and b cannot both be 0
  // and the state never starts all zero.
  uint64_t x = static_cast<uint32_t>(seed);
  const uint64_t a = SplitMix64(x);
  const uint64_t b = SplitMix64(x);
  _state = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
            static_cast<uint32_t>(b >> 32)};
}

void RandomStream::SetState(const State& state) {
  _state = state;
  // The all-zero state is the one state the generator cannot leave.
  if (_state == State{}) _state[0] = 1;
}

uint32_t RandomStream::Next() {
  // The result and t both need the old _state[1], so they are taken before the xors change it.
  const uint32_t result = RotateLeft(_state[1] * 5, 7) * 9;
  const uint32_t t = _state[1] << 9;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = RotateLeft(_state[3], 11);
  return result;
}

int32_t RandomStream::Range(int32_t min, int32_t max) {
  // Drawn before the bounds are compared, so that an empty range still consumes one draw.
  const uint32_t draw = Next();
  if (min == max) return min;
  // Multiply-shift maps the draw onto [0, span) without a division.
  if (min < max) {
    // Widened to 64 bits because the span can exceed int32_t. For Range(0, 10) a draw of 2^31
    // gives 5, and the largest draw gives 9.
    const uint64_t span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int32_t>(min + static_cast<int64_t>((draw * span) >> 32));
  }
  const uint64_t span = static_cast<uint64_t>(int64_t{min} - max);
  return static_cast<int32_t>(min - static_cast<int64_t>((draw * span) >> 32));
}

float RandomStream::Value() {
  // The top 24 bits convert to float exactly, and dividing by 16777215 makes the largest draw
  // exactly 1.
  return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float min, float max) {
  // std::lerp is exact at both ends and monotonic between them.
  return std::lerp(min, max, Value());
}

Vector3 RandomStream::InsideUnitSphere() {
  // A uniform height and a uniform angle give a uniform direction. The cube root offsets volume
  // growing with the cube of the radius; without it points would crowd the centre. Separate
  // statements fix the order of the three draws.
  const float z = 2.0f * Value() - 1.0f;
  const float angle = 2.0f * std::numbers::pi_v<float> * Value();
  const float radius = std::cbrt(Value());
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return Vector3{radius * ring * std::cos(angle), radius * ring * std::sin(angle), radius * z};
}

}  // namespace engine

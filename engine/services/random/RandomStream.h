#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

// The engine's one shared random stream (xoshiro128**, 32-bit draws). The same seed gives the same
// sequence on every platform and build.
//
// Draws consumed per call, whatever the arguments (so seeded tests stay stable):
//   Range(int, int)       1
//   Range(float, float)   1
//   Value()               1
//   InsideUnitSphere()    3
// InitState() and SetState() replace the state and consume nothing.
//
// Construction: RandomStream(seed). The runtime owns one; GUIDs come from a GuidGenerator of their
// own and never move this stream.
class RandomStream {
 public:
  using State = std::array<uint32_t, 4>;

  explicit RandomStream(int32_t seed = 0) { InitState(seed); }

  void InitState(int32_t seed);
  State GetState() const { return _state; }
  void SetState(const State& state);

  // [min, max); min when min == max. With min > max the range mirrors to (max, min].
  int32_t Range(int32_t min, int32_t max);
  // [min, max], both ends reachable; the ends may come in either order.
  float Range(float min, float max);
  // [0, 1], both ends reachable, on a uniform grid of 2^24 steps.
  float Value();
  // A point of the solid unit ball (length at most 1, up to float rounding), uniform in volume.
  Vector3 InsideUnitSphere();

 private:
  uint32_t Next();

  State _state{};
};

}  // namespace engine

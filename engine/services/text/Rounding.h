#pragma once

#include <cmath>

namespace engine {

// Rounds to the nearest integer, halves to the even neighbour, in the argument's own precision:
// RoundHalfToEven(2.5f) == 2, RoundHalfToEven(3.5f) == 4, RoundHalfToEven(-2.5f) == -2. Independent
// of the floating-point rounding mode.
template <class T>
T RoundHalfToEven(T value) {
  const T down = std::floor(value);
  const T fraction = value - down;
  if (fraction < T(0.5)) return down;
  if (fraction > T(0.5)) return down + 1;
  return std::fmod(down, T(2)) == 0 ? down : down + 1;
}

}  // namespace engine

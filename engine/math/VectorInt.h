/*
 * Holds integer grid coordinates in two and three dimensions, compares them exactly, and passes
 * each field with its name to a visitor.
 */
#pragma once

#include <cstdint>

namespace engine {

// Whole-number points of a grid.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  // Fields are passed as lvalues, so a visitor that takes references can change them.
  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
  }
  friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  template <class V>
  void VisitFields(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
  friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

}  // namespace engine

#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box from its centre and its half size on each axis.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr Vector3 Size() const { return extents * 2.0f; }

  // Closed: points on the faces are inside.
  constexpr bool Contains(Vector3 p) const {
    Vector3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Closed: boxes that only touch intersect.
  constexpr bool Intersects(const Bounds& o) const {
    Vector3 lo = Min(), hi = Max(), oLo = o.Min(), oHi = o.Max();
    return lo.x <= oHi.x && hi.x >= oLo.x && lo.y <= oHi.y && hi.y >= oLo.y && lo.z <= oHi.z && hi.z >= oLo.z;
  }
};

}  // namespace engine

/*
 * Holds a capsule's dimensions in local units; each setter reports its change through
 * ShapeChanged, so that the physics world rebuilds the kept shape at its next refresh.
 */
#pragma once

#include <array>
#include <cstdint>

#include "engine/world/physics/Collider.h"

namespace engine {

// A capsule along one local axis: `height` end to end, caps included, and `radius`.
class CapsuleCollider : public Collider {
 public:
  // The values index the scale and axis arrays in WorldShape, so they must stay within 0 to 2.
  enum class Direction : int32_t { X = 0, Y = 1, Z = 2 };
  friend constexpr std::array<Direction, 3> EnumValues(Direction) {
    return {Direction::X, Direction::Y, Direction::Z};
  }

  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
  }
  float Height() const { return _height; }
  void SetHeight(float height) {
    _height = height;
    ShapeChanged();
  }
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction) {
    _direction = direction;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

  template <class V>
  void VisitFields(V& v) {
    Collider::VisitFields(v);
    v("radius", _radius);
    v("height", _height);
    v("direction", _direction);
  }

 private:
  float _radius = 0.5f;
  // With the default radius the two caps take up half of this, leaving a segment of length 1.
  float _height = 2.0f;
  Direction _direction = Direction::Y;
};

}  // namespace engine

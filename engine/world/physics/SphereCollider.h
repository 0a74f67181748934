#pragma once

#include "engine/world/physics/Collider.h"

namespace engine {

// A sphere, its radius scaled by the object's largest scale axis.
class SphereCollider : public Collider {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

  template <class V>
  void VisitFields(V& v) {
    Collider::VisitFields(v);
    v("radius", _radius);
  }

 private:
  float _radius = 0.5f;
};

}  // namespace engine

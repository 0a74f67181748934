#pragma once

#include "engine/world/physics/Collider.h"

namespace engine {

// An oriented box: `size` in local units, turned and scaled with the object.
class BoxCollider : public Collider {
 public:
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

  template <class V>
  void VisitFields(V& v) {
    Collider::VisitFields(v);
    v("size", _size);
  }

 private:
  Vector3 _size = Vector3::One();
};

}  // namespace engine

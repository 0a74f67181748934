#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/world/physics/ColliderShape.h"

namespace engine {

// A volume of an object that takes part in triggers and raycasts. It is in the physics world while
// it is enabled on an active object: leaving (disabled, deactivated, destroyed) drops its overlaps
// without an exit on either side, and coming back while overlapping gives an enter at the next
// physics step.
class Collider : public Component {
 public:
  void SetEnabled(bool enabled) { ChangeEnabled(enabled); }

  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    ShapeChanged();
  }
  // The volume's centre in the object's local space.
  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
  }

  // The volume in world space, from the transform as it is now.
  virtual ColliderShape WorldShape() const = 0;
  Bounds GetBounds() const { return WorldShape().GetBounds(); }
  // The distance along the ray to where it enters this collider, if within maxDistance.
  std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

  template <class V>
  void VisitFields(V& v) {
    v("isTrigger", _isTrigger);
    v("center", _center);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Every setter of data the world shape or the trigger flag is made from calls it: the physics
  // world keeps each shape until its transform or this data changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  static constexpr uint32_t kNoSlot = UINT32_MAX;

  bool _isTrigger = false;
  Vector3 _center;
  uint32_t _slot = kNoSlot;
};

}  // namespace engine

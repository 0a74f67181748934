/*
 * Ties a collider's enabled state to its place in the physics world, and casts rays against a
 * shape made afresh.
 */
#include "engine/world/physics/Collider.h"

#include "engine/world/physics/PhysicsWorld.h"

namespace engine {

std::optional<float> Collider::Raycast(const Ray& ray, float maxDistance) const {
  const std::optional<float> distance = WorldShape().Raycast(ray);
  if (distance && *distance <= maxDistance) return distance;
  return std::nullopt;
}

void Collider::OnEnable() {
  PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
  PhysicsWorld::Current().Remove(*this);
}

void Collider::ShapeChanged() {
  // Outside the world there is no proxy to mark; a collider added later gets its shape at the next
  // refresh.
  if (_slot != kNoSlot) PhysicsWorld::Current().Reshape(*this);
}

}  // namespace engine

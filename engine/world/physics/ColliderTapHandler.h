#pragma once

namespace engine {

// Implemented by components that react to a tap on their object's colliders. A tap that no
// interface element takes is cast from the main camera into the world (PhysicsWorld::Tap), and
// every such component of the nearest collider's object is told.
class ColliderTapHandler {
 public:
  virtual void OnColliderTap() = 0;

 protected:
  ~ColliderTapHandler() = default;
};

}  // namespace engine

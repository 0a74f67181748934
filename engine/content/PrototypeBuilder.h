#pragma once

#include <vector>

#include "engine/content/Prototype.h"

namespace engine {

class GameObject;

// Makes the objects of a prototype in the active scene, in two calls so that nothing runs before
// the copy is whole: Build creates every object and component, copies the field values and binds
// the references to the new objects with the roots held inactive, so no hook runs; the caller then
// places the roots and calls Activate.
class PrototypeBuilder {
 public:
  // The new objects in the prototype's order. If a component's construction throws, what was made
  // is destroyed at once (it never had a hook) and the exception goes on.
  static std::vector<GameObject*> Build(const Prototype& prototype);
  // Gives each root its own active flag: an active root gets its hooks inside the call, unless a
  // scene is being built, whose hooks the runtime runs after it.
  static void Activate(const Prototype& prototype, const std::vector<GameObject*>& objects);
};

}  // namespace engine

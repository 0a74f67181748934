/*
 * Turns a template into live objects in three steps: build, place, activate. Each overload passes
 * Copy a small callable that places the root's transform.
 */
#include "engine/content/Instantiate.h"

#include <vector>

#include "engine/content/PrototypeBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

template <class Place>
GameObject& Copy(const Template& original, Place place) {
  Runtime::Current().GetTime().ChargeInstantiation();  // the real time a copy takes
  const Prototype& prototype = original.GetPrototype();
  const std::vector<GameObject*> objects = PrototypeBuilder::Build(prototype);
  // Placing comes before Activate, so a hook that reads the position or parent already finds the
  // final one. The front object is a root, since the list is in pre-order.
  place(objects.front()->GetTransform());
  PrototypeBuilder::Activate(prototype, objects);
  return *objects.front();
}

}  // namespace

GameObject& Instantiate(const Template& original) {
  return Copy(original, [](Transform&) {});
}

GameObject& Instantiate(const Template& original, Transform& parent) {
  return Copy(original, [&parent](Transform& root) { root.SetParent(&parent, false); });
}

GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Copy(original, [&](Transform& root) {
    // The parent comes first, because the world position and rotation set next must hold under it.
    if (parent != nullptr) root.SetParent(parent, false);
    root.SetPosition(position);
    root.SetRotation(rotation);
  });
}

}  // namespace engine

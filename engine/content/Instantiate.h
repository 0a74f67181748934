#pragma once

#include <utility>

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

// A copy of a template in the active scene: every child and component, field values copied,
// references between its own parts bound to the copy's parts, and the template's exact name. Its
// references are bound before any hook runs; an active copy gets its Awake and OnEnable inside the
// call, objects in pre-order and components in order.

// At the root, placed where the template's root is placed.
GameObject& Instantiate(const Template& original);
// Under `parent`, keeping the template's local placement.
GameObject& Instantiate(const Template& original, Transform& parent);
// At a world position and rotation, at the root or under `parent`.
GameObject& Instantiate(const Template& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// As above, returning the copy's root component T, or null when the root has none.
template <class T, class... Args>
T* Instantiate(const Template& original, Args&&... args) {
  return Instantiate(original, std::forward<Args>(args)...).template GetComponent<T>();
}

}  // namespace engine

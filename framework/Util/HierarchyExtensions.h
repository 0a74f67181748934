#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"

namespace Velmorant::Util {

// Layers and searches in the object hierarchy. A missing start transform of a search is a fault of
// the caller (std::invalid_argument); the forms that say so tolerate a missing object.
class HierarchyExtensions {
 public:
  // Bit (layer mod 32) of the mask.
  static bool HasLayer(engine::LayerMask mask, int32_t layer);

  // The object and, recursively in child order, its descendants get the layer. A missing object logs
  // "[SetLayerWithChildren] This object is null !".
  static void SetLayerWithChildren(engine::GameObject* go, int32_t layer);
  static void SetLayerWithChildren(engine::GameObject* go, const std::string& layerName);
  static void SetLayerWithChildren(engine::Component* component, int32_t layer);
  static void SetLayerWithChildren(engine::Component* component, const std::string& layerName);

  // Depth first in child order, the start included: the first transform named exactly `name`.
  static engine::Transform* GetChildWith(engine::Transform* tf, std::string_view name);
  static engine::Transform* ShearchChildWith(engine::Transform* tf, std::string_view name);
  // The names containing `name`, each with every occurrence of `name` removed, without repeats.
  // With isActiveOnly an object that is not itself active is skipped with its subtree.
  static std::vector<std::string> GetChildNames(engine::Transform* tf, std::string_view name,
                                                bool isActiveOnly);
  static std::vector<engine::Transform*> GetChildsWithName(engine::Transform* tf, std::string_view name,
                                                           bool isActiveOnly);

  // The descendant at a path of names separated by "/", or null (also for a missing start).
  static engine::Transform* FindTransform(engine::Transform* tf, std::string_view path);
  static engine::Transform* FindTransform(engine::GameObject* go, std::string_view path);
  static engine::Transform* FindTransform(engine::Component* component, std::string_view path);
  // Depth first over the descendants only; null for a missing start.
  static engine::Transform* FindRecursive(engine::Transform* tf, std::string_view name);

  template <class T, class Start>
  static T* FindComponent(Start* start, std::string_view path) {
    engine::Transform* found = FindTransform(start, path);
    return found != nullptr ? found->GetGameObject().template GetComponent<T>() : nullptr;
  }
  template <class Start>
  static engine::GameObject* FindGameObject(Start* start, std::string_view path) {
    engine::Transform* found = FindTransform(start, path);
    return found != nullptr ? &found->GetGameObject() : nullptr;
  }
};

}  // namespace Velmorant::Util

/*
 * Sets layers on object trees and searches them by name or path. The name searches are recursive
 * and go depth first in child order, either through their own recursion or through the shared Walk
 * helper with a callback, whereas FindTransform leaves path lookup to Transform::Find. Returned
 * transforms are plain pointers into the live hierarchy, and the caller does not own them.
 */
#include "framework/Util/HierarchyExtensions.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace Velmorant::Util {

namespace {

// Turns a null start into an exception at the entry point, so the code behind it can work with a
// reference.
engine::Transform& Required(engine::Transform* tf) {
  if (tf == nullptr) throw std::invalid_argument("transform is null");
  return *tf;
}

void SetLayerRecursive(engine::GameObject& go, int32_t layer) {
  go.SetLayer(layer);
  engine::Transform& tf = go.GetTransform();
  for (size_t i = 0; i < tf.ChildCount(); ++i) SetLayerRecursive(tf.GetChild(i).GetGameObject(), layer);
}

// Depth first from `tf` in child order; an inactive object is skipped with its subtree when asked.
void Walk(engine::Transform& tf, bool isActiveOnly, const std::function<void(engine::Transform&)>& visit) {
  // The test uses the object's own flag, not that of its ancestors. It also applies to the start,
  // so an inactive start gives an empty result.
  if (isActiveOnly && !tf.GetGameObject().ActiveSelf()) return;
  visit(tf);
  for (size_t i = 0; i < tf.ChildCount(); ++i) Walk(tf.GetChild(i), isActiveOnly, visit);
}

std::string RemoveAll(std::string text, std::string_view part) {
  // Without this return an empty part would be found at the same position forever and the loop
  // would not end.
  if (part.empty()) return text;
  // The search resumes at the cut, so text newly joined across it is not matched again: removing
  // "ab" from "aabb" leaves "ab".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
    text.erase(at, part.size());
  return text;
}

}  // namespace

bool HierarchyExtensions::HasLayer(engine::LayerMask mask, int32_t layer) {
  // The mask is shifted as unsigned, and "& 31u" keeps the shift count in 0 to 31: layer 33 tests
  // bit 1, and layer -1 tests bit 31.
  return ((static_cast<uint32_t>(mask.value) >> (static_cast<uint32_t>(layer) & 31u)) & 1u) != 0;
}

void HierarchyExtensions::SetLayerWithChildren(engine::GameObject* go, int32_t layer) {
  if (go == nullptr) {
    engine::Runtime::Current().GetLog().Error("[SetLayerWithChildren] This object is null !");
    return;
  }
  SetLayerRecursive(*go, layer);
}
void HierarchyExtensions::SetLayerWithChildren(engine::GameObject* go, const std::string& layerName) {
  SetLayerWithChildren(go, engine::LayerMask::NameToLayer(layerName));
}
void HierarchyExtensions::SetLayerWithChildren(engine::Component* component, int32_t layer) {
  // A null component is passed on as a null object, so the GameObject form does the logging for
  // both.
  SetLayerWithChildren(component != nullptr ? &component->GetGameObject() : nullptr, layer);
}
void HierarchyExtensions::SetLayerWithChildren(engine::Component* component, const std::string& layerName) {
  SetLayerWithChildren(component, engine::LayerMask::NameToLayer(layerName));
}

engine::Transform* HierarchyExtensions::GetChildWith(engine::Transform* tf, std::string_view name) {
  return ShearchChildWith(tf, name);
}

engine::Transform* HierarchyExtensions::ShearchChildWith(engine::Transform* tf, std::string_view name) {
  engine::Transform& start = Required(tf);
  if (start.GetGameObject().Name() == name) return &start;
  for (size_t i = 0; i < start.ChildCount(); ++i) {
    // A whole branch is searched before the next sibling, so a deep match under the first child
    // wins over a direct second child. Inactive objects are searched too.
    if (engine::Transform* found = ShearchChildWith(&start.GetChild(i), name)) return found;
  }
  return nullptr;
}

std::vector<std::string> HierarchyExtensions::GetChildNames(engine::Transform* tf, std::string_view name,
                                                            bool isActiveOnly) {
  std::vector<std::string> names;
  Walk(Required(tf), isActiveOnly, [&](engine::Transform& t) {
    const std::string& objectName = t.GetGameObject().Name();
    if (objectName.find(name) == std::string::npos) return;
    std::string stripped = RemoveAll(objectName, name);
    // The linear search keeps the names in the order first met. With "Btn_", the objects
    // "Btn_Buy", "Btn_Sell" and "Btn_Buy" give "Buy" and "Sell"; an object named just "Btn_" adds
    // an empty string.
    if (std::find(names.begin(), names.end(), stripped) == names.end()) names.push_back(std::move(stripped));
  });
  return names;
}

std::vector<engine::Transform*> HierarchyExtensions::GetChildsWithName(engine::Transform* tf,
                                                                       std::string_view name,
                                                                       bool isActiveOnly) {
  std::vector<engine::Transform*> found;
  Walk(Required(tf), isActiveOnly, [&](engine::Transform& t) {
    if (t.GetGameObject().Name() == name) found.push_back(&t);
  });
  return found;
}

engine::Transform* HierarchyExtensions::FindTransform(engine::Transform* tf, std::string_view path) {
  return tf != nullptr ? tf->Find(path) : nullptr;
}
engine::Transform* HierarchyExtensions::FindTransform(engine::GameObject* go, std::string_view path) {
  return go != nullptr ? go->GetTransform().Find(path) : nullptr;
}
engine::Transform* HierarchyExtensions::FindTransform(engine::Component* component, std::string_view path) {
  return component != nullptr ? component->GetTransform().Find(path) : nullptr;
}

engine::Transform* HierarchyExtensions::FindRecursive(engine::Transform* tf, std::string_view name) {
  if (tf == nullptr) return nullptr;
  for (size_t i = 0; i < tf->ChildCount(); ++i) {
    engine::Transform& child = tf->GetChild(i);
    // The child is tested before its own subtree, and the start's own name is not compared, unlike
    // in ShearchChildWith.
    if (child.GetGameObject().Name() == name) return &child;
    if (engine::Transform* found = FindRecursive(&child, name)) return found;
  }
  return nullptr;
}

}  // namespace Velmorant::Util

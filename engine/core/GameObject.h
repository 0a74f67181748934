#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/ScriptOrder.h"
#include "engine/core/Transform.h"

namespace engine {

class Collider;
class Scene;

enum class ContactNotice {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit
};

// An object of a scene: a name, a tag, a layer, an own active flag, a transform and an ordered list of
// components. Made with Create() and owned by the runtime; reach it later through a Ref.
class GameObject final : public Object {
 public:
  // A new active root object in the active scene.
  static GameObject& Create(std::string name = "GameObject");

  // The first active object with the tag, in hierarchy order (scene roots in order, pre-order), or
  // null.
  static GameObject* FindWithTag(const std::string& tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  ~GameObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }
  int32_t Layer() const { return _layer; }
  void SetLayer(int32_t layer) { _layer = layer; }

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene& GetScene() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  // True when this object or one of its ancestors is marked for destruction at the end of the frame:
  // the whole subtree goes then, and until then none of its components gets a per-frame, physics or
  // contact hook.
  bool IsMarkedForDestroyInHierarchy() const;
  // Runs, inside the call, the hooks of every component whose object changes state: on activation
  // Awake (first time) and OnEnable in component order, objects in pre-order; on deactivation
  // OnDisable, and the routines hosted there stop.
  void SetActive(bool active);

  // Adds a component; on an active object its Awake and OnEnable run inside the call.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), ScriptOrderOf<T>());
    return added;
  }

  // Lookups: T may be any base or interface of the components. Results come in component order,
  // children in pre-order; inactive objects are skipped unless asked for (the object itself is
  // always searched by the plain forms).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

  size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(size_t index) const { return *_components[index]; }

  // Delivers a contact from the physics world to every component not marked for destruction, enabled
  // or not, while the object is active (components whose type leaves the hook alone are passed by).
  void SendContact(ContactNotice notice, Collider& other);

 private:
  friend class Runtime;
  friend class Transform;

  explicit GameObject(std::string name);

  void Attach(std::unique_ptr<Component> component, int32_t scriptOrder);
  // Recomputes active-in-hierarchy for the subtree and runs the hooks of what changed.
  void RefreshActivation();
  void CollectChanged(bool parentActive, std::vector<GameObject*>& changed);
  // Visits matches in pre-order until `visit` returns false; false when stopped.
  template <class T, class Visit>
  bool VisitDown(bool includeInactive, Visit& visit) const;

  std::string _name;
  std::string _tag = "Untagged";
  int32_t _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroying = false;
  // Every contact hook some component attached here overrides (see Component::OverriddenContacts);
  // kept when a component goes, so it may name more than the components left have.
  uint8_t _contactHooks = 0;
  Scene* _scene = nullptr;
  size_t _storeIndex = 0;
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (auto* match = ComponentCast<T>(*component)) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : _components) {
    if (auto* match = ComponentCast<T>(*component)) found.push_back(match);
  }
  return found;
}

template <class T, class Visit>
bool GameObject::VisitDown(bool includeInactive, Visit& visit) const {
  if (!includeInactive && !_activeInHierarchy) return true;
  for (const auto& component : _components) {
    if (auto* match = ComponentCast<T>(*component)) {
      if (!visit(match)) return false;
    }
  }
  for (size_t i = 0; i < _transform.ChildCount(); ++i) {
    if (!_transform.GetChild(i).GetGameObject().VisitDown<T>(includeInactive, visit)) return false;
  }
  return true;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  auto first = [&](T* match) {
    found = match;
    return false;
  };
  VisitDown<T>(includeInactive, first);
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  auto all = [&](T* match) {
    found.push_back(match);
    return true;
  };
  VisitDown<T>(includeInactive, all);
  return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* at = &_transform; at != nullptr; at = at->Parent()) {
    const GameObject& object = at->GetGameObject();
    if (!includeInactive && !object._activeInHierarchy) continue;
    if (T* match = object.GetComponent<T>()) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> found;
  for (const Transform* at = &_transform; at != nullptr; at = at->Parent()) {
    const GameObject& object = at->GetGameObject();
    if (!includeInactive && !object._activeInHierarchy) continue;
    for (T* match : object.GetComponents<T>()) found.push_back(match);
  }
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

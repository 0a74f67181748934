/*
 * Carries out a game object's tag searches, component attachment, activation changes and contact
 * delivery. Activation has two phases: CollectChanged settles the flags of the whole subtree, then
 * RefreshActivation runs the hooks of the objects that changed. While a scene is being built,
 * neither Attach nor RefreshActivation runs hooks; Attach hands its component to the runtime for
 * later instead. Contact delivery filters by the bit masks that Attach fills in.
 */
#include "engine/core/GameObject.h"

#include <typeinfo>
#include <utility>

#include "engine/core/HookCall.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject& GameObject::Create(std::string name) {
  return Runtime::Current().CreateObject(std::move(name));
}

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::FindWithTag(const std::string& tag) {
  for (GameObject* object : Runtime::Current().AllObjects()) {
    if (object->_activeInHierarchy && object->_tag == tag) return object;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> found;
  for (GameObject* object : Runtime::Current().AllObjects()) {
    if (object->_activeInHierarchy && object->_tag == tag) found.push_back(object);
  }
  return found;
}

// Reads the scene pointer of the topmost ancestor only, never this object's own unless it is a
// root.
Scene& GameObject::GetScene() const {
  const Transform* root = &_transform;
  while (root->Parent() != nullptr) root = root->Parent();
  return *root->GetGameObject()._scene;
}

// Under an inactive parent only _activeSelf changes: CollectChanged then finds the same hierarchy
// state as before, and no hook runs.
void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component, int32_t scriptOrder) {
  Runtime& runtime = Runtime::Current();
  Component& added = *component;
  // The back pointer comes first because RefreshCanTick below reads the object's state through it.
  added._gameObject = this;
  added._typeNumber = ComponentTypeNumber(typeid(added));
  added._contacts = added.OverriddenContacts();
  // Gathers the components' masks: one reporting bit 0 and another reporting bit 3 give 1 | 8 = 9.
  _contactHooks |= added._contacts;
  added._scriptOrder = scriptOrder;
  added._sequence = runtime.NextSequence();
  added.RefreshCanTick();
  _components.push_back(std::move(component));
  if (runtime.IsBuildingScene()) {
    runtime.DeferActivation(added);
  } else if (_activeInHierarchy) {
    added.Activate();
  }
}

void GameObject::CollectChanged(bool parentActive, std::vector<GameObject*>& changed) {
  const bool active = parentActive && _activeSelf;
  if (active == _activeInHierarchy) return;  // then nothing below changes either
  _activeInHierarchy = active;
  for (const auto& component : _components) component->RefreshCanTick();
  changed.push_back(this);
  for (Transform* child : _transform._children) child->_gameObject->CollectChanged(active, changed);
}

void GameObject::RefreshActivation() {
  const Transform* parent = _transform.Parent();
  std::vector<GameObject*> changed;
  CollectChanged(parent == nullptr || parent->GetGameObject()._activeInHierarchy, changed);
  Runtime& runtime = Runtime::Current();
  if (changed.empty() || runtime.IsBuildingScene()) return;  // a loading scene's hooks run after it is built

  // Every flag is set before the first hook runs, so hooks see the final state; hooks may change
  // the hierarchy, hence the handles.
  std::vector<Ref<GameObject>> objects(changed.begin(), changed.end());
  for (const Ref<GameObject>& ref : objects) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    // Indexed, with the size read again each time, because a hook may add components and
    // reallocate the vector.
    for (size_t i = 0; i < object->_components.size(); ++i) {
      Component& component = *object->_components[i];
      // Tests the flag as it is now, since an earlier hook may have switched the object again; the
      // hook runners skip an Awake, enable or disable that is already done.
      if (object->_activeInHierarchy) {
        component.Activate();
      } else {
        component.RunDisable();
        runtime.Routines().StopHost(component);
      }
    }
  }
}

bool GameObject::IsMarkedForDestroyInHierarchy() const {
  for (const Transform* at = &_transform; at != nullptr; at = at->Parent()) {
    if (at->GetGameObject().IsMarkedForDestroy()) return true;
  }
  return false;
}

void GameObject::SendContact(ContactNotice notice, Collider& other) {
  // For example, TriggerExit has value 2, so its bit is 1 << 2 = 4, matching the bit
  // OverriddenContacts uses for OnTriggerExit.
  const auto bit = static_cast<uint8_t>(1u << static_cast<int32_t>(notice));
  if ((_contactHooks & bit) == 0) return;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    // The object's mask shows only that some component wanted the hook, so each one's own mask is
    // tested too.
    if ((c._contacts & bit) == 0 || c.IsMarkedForDestroy()) continue;
    // A hook may have deactivated or destroyed the object.
    if (!_activeInHierarchy || IsMarkedForDestroyInHierarchy()) return;
    switch (notice) {
      case ContactNotice::TriggerEnter:
        CallHook(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); });
        break;
      case ContactNotice::TriggerStay:
        CallHook(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); });
        break;
      case ContactNotice::TriggerExit:
        CallHook(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); });
        break;
      case ContactNotice::CollisionEnter:
        CallHook(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(other); });
        break;
      case ContactNotice::CollisionStay:
        CallHook(c, "OnCollisionStay", [&] { c.OnCollisionStay(other); });
        break;
      case ContactNotice::CollisionExit:
        CallHook(c, "OnCollisionExit", [&] { c.OnCollisionExit(other); });
        break;
    }
  }
}

}  // namespace engine

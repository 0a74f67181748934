#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/UpdatePass.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class Transform;

template <class T>
T* ComponentCast(Component& component);

// A part of a game object. Subclasses override the life-cycle hooks; the runtime calls them in its
// documented order and catches and logs whatever a hook throws:
// - Awake: once, when the object is first active in the hierarchy;
// - OnEnable / OnDisable: each time the component becomes enabled on an active object and back;
// - Start: once, at the start step of the frame after the component became enabled on an active
//   object (the same frame for objects of a scene loaded at that frame's start);
// - FixedUpdate, Update, LateUpdate: physics-step, per-frame and after-update hooks, for started,
//   enabled components on active objects that are not marked for destruction;
// - OnDestroy: when the destruction is carried out, for components that had their Awake;
// - contact hooks, delivered by the physics world; application notices, fired by the runner.
//
// The type's creation priority is `static constexpr int32_t kScriptOrder` (0 when absent): lower
// runs first wherever several components get the same hook in one pass, ties in creation order.
class Component : public Object {
 public:
  GameObject& GetGameObject() const { return *_gameObject; }
  // False only for an inert instance that no object holds (a template's field values).
  bool HasGameObject() const { return _gameObject != nullptr; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(const std::string& tag) const { return Tag() == tag; }

  // Plain components are always enabled; Behaviour makes it settable.
  bool Enabled() const { return _enabled; }

  // Lookups as on the game object (templates defined in GameObject.h).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // For Behaviour: runs the enable or disable hook when the change is visible.
  void ChangeEnabled(bool enabled);

 private:
  friend class GameObject;
  friend class Runtime;
  friend class RoutineScheduler;
  template <class T>
  friend T* ComponentCast(Component& component);

  // Hook runners: each runs its hook at most as the life-cycle rules allow.
  void RunAwake();
  void RunEnable();
  void RunDisable();
  // Awake, then OnEnable if enabled and the object is (still) active.
  void Activate();
  // Whether per-frame, physics-step and start hooks reach the component: enabled, on an active
  // object, neither marked for destruction. Kept in the component so the per-frame passes read
  // nothing else; refreshed wherever one of those changes.
  bool CanTick() const { return _canTick; }
  void RefreshCanTick();
  // Which of the per-frame hooks (bits of Runtime's passes) the component's type overrides.
  uint8_t OverriddenPasses();
  // Which of the contact hooks the component's type overrides: bit n for the ContactNotice of value n.
  uint8_t OverriddenContacts();
  // The function a per-frame pass calls for `hook` (FixedUpdate, Update or LateUpdate) on this
  // component.
  UpdatePass::Hook PassHook(void (Component::*hook)());

  GameObject* _gameObject = nullptr;
  uint32_t _typeNumber = 0;  // of the most-derived type, see ComponentCast
  int32_t _scriptOrder = 0;
  uint64_t _sequence = 0;
  int32_t _routineCount = 0;
  bool _enabled = true;
  bool _canTick = false;
  bool _awoken = false;
  bool _enableHookDone = false;
  bool _started = false;
  bool _startQueued = false;
  bool _ticking = false;   // started and not yet destroyed
  bool _enrolled = false;  // in the passes of its hooks: ticking and able to tick
  uint8_t _passes = 0;
  uint8_t _contacts = 0;  // the contact hooks overridden, set when attached
  bool _destroying = false;
};

}  // namespace engine

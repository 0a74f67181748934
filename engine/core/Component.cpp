#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"

namespace engine {

void LogHookException(const Component& component, const char* hook, const std::exception* error) {
  std::string where = FullTypeName(typeid(component)) + "." + hook + " on '" + component.Name() + "'";
  Runtime::Current().GetLog().Exception(error != nullptr ? error->what() : "unknown exception",
                                        std::move(where));
}

Transform& Component::GetTransform() const {
  return _gameObject->GetTransform();
}

const std::string& Component::Name() const {
  return _gameObject->Name();
}

const std::string& Component::Tag() const {
  return _gameObject->Tag();
}

void Component::RunAwake() {
  if (_awoken) return;
  _awoken = true;
  CallHook(*this, "Awake", [this] { Awake(); });
}

void Component::RunEnable() {
  if (_enableHookDone) return;
  _enableHookDone = true;
  if (!_started) Runtime::Current().QueueStart(*this);
  CallHook(*this, "OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
  if (!_enableHookDone) return;
  _enableHookDone = false;
  CallHook(*this, "OnDisable", [this] { OnDisable(); });
}

void Component::Activate() {
  RunAwake();
  // Awake may have deactivated the object or disabled the component.
  if (_enabled && _gameObject->ActiveInHierarchy() && !_destroying) RunEnable();
}

void Component::RefreshCanTick() {
  const bool canTick = _enabled && _gameObject->ActiveInHierarchy() && !IsMarkedForDestroy() &&
                       !_gameObject->IsMarkedForDestroy();
  if (canTick == _canTick) return;
  _canTick = canTick;
  if (_ticking) Runtime::Current().RefreshEnrolment(*this);
}

// g++ reads the address a virtual call would reach out of a bound member pointer: the final
// overrider, which takes the component as its first argument. So a hook whose final overrider is
// Component's own empty one is known to be left alone, and a pass calls the overrider directly.
// Elsewhere every hook counts as overridden, which costs a call to an empty hook, and a pass calls
// the hook through a small function that makes the virtual call.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
UpdatePass::Hook Component::PassHook(void (Component::*hook)()) {
  return reinterpret_cast<UpdatePass::Hook>(this->*hook);
}

uint8_t Component::OverriddenPasses() {
  uint8_t passes = 0;
  if (PassHook(&Component::FixedUpdate) != reinterpret_cast<UpdatePass::Hook>(&Component::FixedUpdate))
    passes |= Runtime::kFixedUpdatePass;
  if (PassHook(&Component::Update) != reinterpret_cast<UpdatePass::Hook>(&Component::Update))
    passes |= Runtime::kUpdatePass;
  if (PassHook(&Component::LateUpdate) != reinterpret_cast<UpdatePass::Hook>(&Component::LateUpdate))
    passes |= Runtime::kLateUpdatePass;
  return passes;
}

uint8_t Component::OverriddenContacts() {
  using ContactHook = void (*)(Component*, Collider&);
  const auto overridden = [](ContactHook final, ContactHook own, int32_t notice) {
    return final != own ? static_cast<uint8_t>(1u << notice) : uint8_t{0};
  };
  return overridden(reinterpret_cast<ContactHook>(this->*(&Component::OnTriggerEnter)),
                    reinterpret_cast<ContactHook>(&Component::OnTriggerEnter), 0) |
         overridden(reinterpret_cast<ContactHook>(this->*(&Component::OnTriggerStay)),
                    reinterpret_cast<ContactHook>(&Component::OnTriggerStay), 1) |
         overridden(reinterpret_cast<ContactHook>(this->*(&Component::OnTriggerExit)),
                    reinterpret_cast<ContactHook>(&Component::OnTriggerExit), 2) |
         overridden(reinterpret_cast<ContactHook>(this->*(&Component::OnCollisionEnter)),
                    reinterpret_cast<ContactHook>(&Component::OnCollisionEnter), 3) |
         overridden(reinterpret_cast<ContactHook>(this->*(&Component::OnCollisionStay)),
                    reinterpret_cast<ContactHook>(&Component::OnCollisionStay), 4) |
         overridden(reinterpret_cast<ContactHook>(this->*(&Component::OnCollisionExit)),
                    reinterpret_cast<ContactHook>(&Component::OnCollisionExit), 5);
}
#pragma GCC diagnostic pop
#else
UpdatePass::Hook Component::PassHook(void (Component::*hook)()) {
  if (hook == &Component::FixedUpdate) return [](Component* c) { c->FixedUpdate(); };
  if (hook == &Component::Update) return [](Component* c) { c->Update(); };
  return [](Component* c) { c->LateUpdate(); };
}

uint8_t Component::OverriddenPasses() {
  return Runtime::kFixedUpdatePass | Runtime::kUpdatePass | Runtime::kLateUpdatePass;
}

uint8_t Component::OverriddenContacts() {
  return 0x3f;
}
#endif

void Component::ChangeEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  RefreshCanTick();
  if (!_awoken || !_gameObject->ActiveInHierarchy() || _destroying) return;
  if (enabled) {
    RunEnable();
  } else {
    RunDisable();
  }
}

}  // namespace engine

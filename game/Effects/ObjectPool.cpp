/*
 * Keeps a list of pre-made copies and uses each copy's own active flag as the record of whether it
 * is free. Init appends inactive copies, the TryGet methods scan for the first inactive one, and
 * the Disable methods free copies again. A lookup claims nothing: until the caller activates the
 * copy, a second lookup can return the same one.
 */
#include "game/Effects/ObjectPool.h"

#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"

namespace Kestrolane {

void ObjectPool::Init(const engine::Template& original) {
  engine::GameObject* container = _container.Get();
  for (int32_t i = 0; i < _capacityOfEveryTemplate; ++i) {
    engine::GameObject& copy = container != nullptr ? engine::Instantiate(original, container->GetTransform())
                                                    : engine::Instantiate(original);
    // An active copy counts as in use, so a new one must be switched off before it can be handed
    // out.
    copy.SetActive(false);
    _pool.emplace_back(copy);
  }
}

template <class Match>
bool ObjectPool::FirstInactive(Match match, engine::GameObject*& result) const {
  // Cleared first so that a failed search does not leave the caller's old pointer in place.
  result = nullptr;
  for (const engine::Ref<engine::GameObject>& copy : _pool) {
    engine::GameObject* object = copy.Get();
    // A copy destroyed by someone else is skipped, never handed out.
    if (object != nullptr && !object->ActiveSelf() && match(*object)) {
      result = object;
      return true;
    }
  }
  return false;
}

bool ObjectPool::TryGetObject(engine::GameObject*& result) const {
  return FirstInactive([](const engine::GameObject&) { return true; }, result);
}

bool ObjectPool::TryGetObjectClient(const std::string& nameClient, engine::GameObject*& result) const {
  return FirstInactive([&](const engine::GameObject& copy) { return copy.Name() == nameClient; }, result);
}

engine::GameObject* ObjectPool::GetFirstObject() const {
  return _pool.empty() ? nullptr : _pool.front().Get();
}

void ObjectPool::DisableObject(engine::GameObject* obj) {
  if (obj != nullptr && obj->ActiveSelf()) obj->SetActive(false);
}

void ObjectPool::DisableObject(engine::Vector3 disablePosition) {
  for (const engine::Ref<engine::GameObject>& copy : _pool) {
    engine::GameObject* object = copy.Get();
    if (object != nullptr && object->ActiveSelf() && object->GetTransform().Position() == disablePosition)
      object->SetActive(false);
  }
}

void ObjectPool::DisableAllObjects() {
  for (const engine::Ref<engine::GameObject>& copy : _pool) DisableObject(copy.Get());
}

void ObjectPool::ResetPool() {
  for (const engine::Ref<engine::GameObject>& copy : _pool) {
    if (engine::GameObject* object = copy.Get()) object->SetActive(false);
  }
}

void ObjectPool::Shuffle() {
  engine::RandomStream& random = engine::Runtime::Current().Random();
  // With 3 copies, k is drawn from 0 to 2 and swapped with index 2, then from 0 to 1 and swapped
  // with index 1. Drawing before n is lowered lets a copy stay where it is.
  for (int32_t n = PoolCount(); n > 1;) {
    const int32_t k = random.Range(0, n);
    --n;
    std::swap(_pool[k], _pool[n]);
  }
}

}  // namespace Kestrolane

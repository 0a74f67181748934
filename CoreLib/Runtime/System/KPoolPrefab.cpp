/*
 * Turns a list of templates into KPool calls, one per template, skipping null entries on both
 * creation and destruction.
 */
#include "CoreLib/Runtime/System/KPoolPrefab.h"

#include "CoreLib/Runtime/System/KPool.h"

namespace vn::corelib {

void KPoolPrefab::Init() const {
  for (const auto& prefab : prefabs) {
    if (prefab) KPool::CreatePrefabPool(prefab, policy);
  }
}

void KPoolPrefab::Destroy() const {
  for (const auto& prefab : prefabs) {
    if (prefab) KPool::DestroyPrefabPool(prefab->Name());
  }
}

}  // namespace vn::corelib

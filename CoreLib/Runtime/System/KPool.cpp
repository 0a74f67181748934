/*
 * Moves pooled objects between their pool and a map of taken instances, both held in runtime
 * statics that all KPool components share. Awake declares the pools and OnDestroy removes them.
 * Take records what a pool hands out under its object, and Return uses that record to find the way
 * back. Pools that want instances ahead of time wait in a queue, which Prewarm works off on frame
 * updates.
 */
#include "CoreLib/Runtime/System/KPool.h"

#include <deque>
#include <unordered_map>
#include <utility>

#include "CoreLib/Runtime/System/KUpdate.h"
#include "CoreLib/Runtime/System/PrefabPool.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

struct KPool::Statics {
  std::unordered_map<std::string, std::shared_ptr<PrefabPool>> poolMap;
  // Taken instances by their objects' handles, which are never reused.
  std::unordered_map<engine::Ref<engine::GameObject>, PrefabInst> useMap;
  // Pools still to fill ahead of time; a pool destroyed meanwhile leaves unfilled.
  std::deque<std::weak_ptr<PrefabPool>> prewarmQueue;
};

KPool::Statics& KPool::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

void KPool::Awake() {
  for (const KPoolPrefab& prefab : _prefabPool) prefab.Init();
}

void KPool::OnDestroy() {
  for (const KPoolPrefab& prefab : _prefabPool) prefab.Destroy();
}

void KPool::CreatePrefabPool(const std::shared_ptr<const engine::Template>& prefab,
                             const KPoolPolicy& policy) {
  Statics& state = State();
  const std::string& poolId = prefab->Name();
  if (state.poolMap.contains(poolId)) {
    engine::Runtime::Current().GetLog().Warning("PoolId existed: " + poolId);
    return;
  }
  auto pool = std::make_shared<PrefabPool>(prefab, policy);
  state.poolMap.emplace(poolId, pool);
  if (policy.prewarm != 0) {
    state.prewarmQueue.push_back(pool);
    KUpdate::OnUpdate(&KPool::Prewarm);
  }
}

void KPool::DestroyPrefabPool(const std::string& poolId) {
  Statics& state = State();
  const auto found = state.poolMap.find(poolId);
  if (found == state.poolMap.end()) return;
  // Taken instances are known only to useMap, so they are destroyed here, apart from the free ones
  // that the pool empties itself. The scan covers the taken instances of every pool.
  std::erase_if(state.useMap, [&poolId](const auto& entry) {
    if (entry.second.poolId != poolId) return false;
    entry.second.Destroy();
    return true;
  });
  found->second->Empty();
  state.poolMap.erase(found);
}

void KPool::Prewarm() {
  Statics& state = State();
  const engine::Time& time = engine::Runtime::Current().GetTime();
  const double start = time.RealTimeExact();
  while (!state.prewarmQueue.empty()) {
    if (const std::shared_ptr<PrefabPool> pool = state.prewarmQueue.front().lock()) {
      while (pool->InstCount() < pool->Policy().prewarm) {
        pool->Instantiate(true);
        // Checked after an instance is made, so each call makes progress even when one instance
        // exceeds the slice. With 5 ms per instance and a slice of about 11.1 ms, the call returns
        // after the third, at 15 ms. The unfinished pool stays at the front and is continued on
        // the next call.
        if (time.RealTimeExact() - start > PREWARM_TIME_SLICE) return;
      }
    }
    state.prewarmQueue.pop_front();
  }
  // Reached only with an empty queue; CreatePrefabPool subscribes again when a new pool needs
  // filling.
  KUpdate::RemoveUpdate(&KPool::Prewarm);
}

PrefabInst* KPool::Take(const std::string& poolId, engine::Transform* parent) {
  Statics& state = State();
  const auto found = state.poolMap.find(poolId);
  if (found == state.poolMap.end()) return nullptr;
  PrefabInst inst = found->second->Take(parent);
  // Copied out because inst is moved from in the next statement.
  const engine::Ref<engine::GameObject> key = inst.go;
  // The pointer leads into the map. Later insertions leave it valid, but it dies with its entry in
  // Return or DestroyPrefabPool.
  return &state.useMap.insert_or_assign(key, std::move(inst)).first->second;
}

engine::GameObject* KPool::Get(const std::string& poolId, engine::Transform* parent) {
  PrefabInst* inst = Take(poolId, parent);
  return inst != nullptr ? inst->go.Get() : nullptr;
}

bool KPool::Return(const engine::Ref<engine::GameObject>& go) {
  if (!go) return false;
  Statics& state = State();
  const auto used = state.useMap.find(go);
  // A second Return of the same object ends here, since the first erased its entry; the pool
  // therefore never gets an instance twice.
  if (used == state.useMap.end()) return false;
  // Moved out before the erase, which destroys the entry that holds it.
  PrefabInst inst = std::move(used->second);
  state.useMap.erase(used);
  const auto pool = state.poolMap.find(inst.poolId);
  if (pool == state.poolMap.end()) return false;  // the object stays where it is
  pool->second->Return(std::move(inst));
  return true;
}

}  // namespace vn::corelib

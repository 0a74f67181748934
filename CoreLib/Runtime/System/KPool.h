#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "CoreLib/Runtime/System/KPoolPolicy.h"
#include "CoreLib/Runtime/System/KPoolPrefab.h"
#include "CoreLib/Runtime/System/PrefabInst.h"
#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace vn::corelib {

// Pools of scene objects made from templates, keyed by the template's name and shared by every
// KPool of every scene: a pool lives from the creation of the KPool that declares it until that
// KPool is destroyed (with its scene), which destroys the pool's instances, free and taken. A
// template name pooled already is skipped with the warning "PoolId existed: {id}". Instances made
// ahead of time are spread over frames, at most PREWARM_TIME_SLICE of real time per frame, measured
// after each instance. Main thread only.
class KPool : public engine::Behaviour {
 public:
  static constexpr double PREWARM_TIME_SLICE = 1.0 / 90;

  // An instance of the pool, or null (no message) when no pool has the id.
  static engine::GameObject* Get(const std::string& poolId, engine::Transform* parent = nullptr);
  // Component T of a taken instance (the object counts as taken also when it has no T).
  template <class T>
  static T* Get(const std::string& poolId, engine::Transform* parent = nullptr) {
    PrefabInst* inst = Take(poolId, parent);
    return inst != nullptr ? inst->GetComponent<T>() : nullptr;
  }

  // Whether the object went back to its pool: false for an empty or destroyed object, one no pool
  // handed out or whose pool is gone.
  static bool Return(const engine::Ref<engine::GameObject>& go);
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static bool Return(const T* component) {
    return component != nullptr && Return(&component->GetGameObject());
  }
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static void Return(const std::vector<T*>& components) {
    for (const T* component : components) Return(component);
  }

  static void CreatePrefabPool(const std::shared_ptr<const engine::Template>& prefab,
                               const KPoolPolicy& policy);
  static void DestroyPrefabPool(const std::string& poolId);

  // Editor field, read at creation.
  void SetPrefabPool(std::vector<KPoolPrefab> prefabPool) { _prefabPool = std::move(prefabPool); }

  template <class V>
  void VisitFields(V& v) {
    v("_prefabPool", _prefabPool);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Statics;
  static Statics& State();
  // The taken instance as kept in the in-use map, or null when no pool has the id.
  static PrefabInst* Take(const std::string& poolId, engine::Transform* parent);
  static void Prewarm();

  std::vector<KPoolPrefab> _prefabPool;
};

}  // namespace vn::corelib

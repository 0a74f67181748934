#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "CoreLib/Runtime/System/KPoolPolicy.h"
#include "CoreLib/Runtime/System/PrefabInst.h"
#include "engine/content/Template.h"
#include "engine/core/Transform.h"

namespace vn::corelib {

// The pool of one template: free instances reused first in, first out, made from the template
// when none is free.
class PrefabPool {
 public:
  PrefabPool(std::shared_ptr<const engine::Template> prefab, KPoolPolicy policy)
      : _poolId(prefab->Name()), _prefab(std::move(prefab)), _policy(std::move(policy)) {}

  const KPoolPolicy& Policy() const { return _policy; }
  int32_t InstCount() const { return _instCount; }

  // The first free instance, or a new one, placed and activated as the policy says. Free instances
  // whose objects were destroyed while they waited are dropped.
  PrefabInst Take(engine::Transform* newParent);
  // Puts a taken instance back, parented and deactivated as the policy says. An object marked for
  // destruction is not kept ("Pooled object got destroyed!").
  void Return(PrefabInst inst);
  // A new free instance; `applyPolicy` parents and deactivates it as the policy says.
  void Instantiate(bool applyPolicy);
  // Destroys every free instance.
  void Empty();

 private:
  std::string _poolId;
  std::shared_ptr<const engine::Template> _prefab;
  KPoolPolicy _policy;
  std::deque<PrefabInst> _queue;
  int32_t _instCount = 0;  // instances ever made
};

}  // namespace vn::corelib

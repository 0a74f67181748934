#pragma once

#include <memory>
#include <vector>

#include "CoreLib/Runtime/System/KPoolPolicy.h"
#include "engine/content/Template.h"

namespace vn::corelib {

// Templates pooled under one policy: one pool per template, keyed by the template's name.
struct KPoolPrefab {
  KPoolPolicy policy;
  std::vector<std::shared_ptr<const engine::Template>> prefabs;

  template <class V>
  void VisitFields(V& v) {
    v("policy", policy);
    v("prefabs", prefabs);
  }

  // Creates, or destroys, the pools of every template in list order.
  void Init() const;
  void Destroy() const;
};

}  // namespace vn::corelib

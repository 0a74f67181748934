#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vn::corelib {

// How a pool treats its instances.
struct KPoolPolicy {
  // Activate a taken instance; deactivate a returned or made-ahead one.
  bool autoActive = true;
  // Parent a taken instance under the taker's parent, a returned or made-ahead one under `parent`.
  bool autoParent = true;
  // The object whose transform holds the free instances (and is their parent at creation); empty
  // for the scene root.
  engine::Ref<engine::GameObject> parent;
  // Instances made ahead of time, spread over frames; 0 or less for none.
  int32_t prewarm = 0;

  template <class V>
  void VisitFields(V& v) {
    v("autoActive", autoActive);
    v("autoParent", autoParent);
    v("parent", parent);
    v("prewarm", prewarm);
  }

  engine::Transform* ParentTransform() const {
    engine::GameObject* object = parent.Get();
    return object != nullptr ? &object->GetTransform() : nullptr;
  }
};

}  // namespace vn::corelib

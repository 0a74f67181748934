#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace vn::corelib {

class KViewContext;

// One layer of a view stack: where its views are placed and how they stack. `stack` holds its
// visible views in the order they were shown, the top last.
struct KViewLayer {
  std::string id;
  engine::Ref<engine::GameObject> parent;  // set by code until content records can hold references
  bool allowEmpty = false;
  bool allowStack = false;
  bool allowDuplicated = false;
  std::vector<std::shared_ptr<KViewContext>> stack;
  int32_t index = 0;  // its position in the layer list, set on creation

  // False outside the stack / when empty.
  bool HideAt(int32_t stackIndex);
  bool HideLast();
  // From the top down.
  void HideAll();

  template <class V>
  void VisitFields(V& v) {
    v("id", id);
    v("allowEmpty", allowEmpty);
    v("allowStack", allowStack);
    v("allowDuplicated", allowDuplicated);
  }
};

}  // namespace vn::corelib

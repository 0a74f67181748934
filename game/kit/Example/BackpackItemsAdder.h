#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Kestrolane::Example {

// A pad that adds items to (or removes them from) the Backpack of whatever enters its trigger.
class BackpackItemsAdder : public engine::Behaviour {
 public:
  void OnEnter(engine::GameObject& other);

  bool _isAdder = true;
  int32_t _itemsCount = 0;

  template <class V>
  void VisitFields(V& v) {
    v("_isAdder", _isAdder);
    v("_itemsCount", _itemsCount);
  }

 protected:
  void Start() override;
};

}  // namespace Kestrolane::Example

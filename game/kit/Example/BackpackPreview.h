#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/kit/Components/Backpack.h"

namespace Kestrolane::Example {

// Fills its Backpack one item every 0.15 s and starts again from empty after the maximum.
class BackpackPreview : public engine::Behaviour {
 public:
  static constexpr float kStep = 0.15f;

  template <class V>
  void VisitFields(V& /*v*/) {}

 protected:
  void Start() override;

 private:
  engine::Routine Fill();

  engine::Ref<Backpack> _backpack;
};

}  // namespace Kestrolane::Example

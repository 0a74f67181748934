#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class Shelf;

// The first fill of the shelf on the same object hides the tutorial's hint.
class HideTutAfterFillGoodFirst : public engine::Behaviour {
 public:
  void OnFillGoodFirst();

  template <class V>
  void VisitFields(V&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<Shelf> shelf;
};

}  // namespace Kestrolane

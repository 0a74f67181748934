#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Manual/HintStep.h"

namespace Kestrolane {

class Cashier;

// The first customer at its cash desk: the hint points at the desk's working spot with its text.
class SellGoodFirst : public HintStep {
 public:
  void OnSellGoodFirst() { ShowHint(); }

  // Editor field.
  engine::Ref<Cashier> _cashier;

  template <class V>
  void VisitFields(V& v) {
    v("_cashier", _cashier);
    HintStep::VisitFields(v);
  }

 protected:
  engine::Event<>* Notice() const override;
};

}  // namespace Kestrolane

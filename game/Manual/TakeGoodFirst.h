#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Manual/HintStep.h"

namespace Kestrolane {

class GoodsGenerator;

// The player's first visit to its goods generator: the hint points at the shelf to fill.
class TakeGoodFirst : public HintStep {
 public:
  void OnTakeGoodFirst() { ShowHint(); }

  // Editor field.
  engine::Ref<GoodsGenerator> _goodsGenerator;

  template <class V>
  void VisitFields(V& v) {
    v("_goodsGenerator", _goodsGenerator);
    HintStep::VisitFields(v);
  }

 protected:
  engine::Event<>* Notice() const override;
};

}  // namespace Kestrolane

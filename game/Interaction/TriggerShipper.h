#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace Kestrolane {

class GoodsGenerator;
class Shipper;

// While a shipper stays in this trigger, its generator gets one goods every 0.1 s from the
// shipper's spawn point. A new shipper replaces the running feed; only a shipper leaving stops it.
class TriggerShipper : public engine::Behaviour {
 public:
  // Declared for the zone feedback; never raised.
  engine::Event<> Entered;
  engine::Event<> Exited;

  template <class V>
  void VisitFields(V& v) {
    v("_goodsGenerator", _goodsGenerator);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine FillGoods(engine::Ref<Shipper> shipper);

  engine::Ref<GoodsGenerator> _goodsGenerator;
  engine::RoutineHandle _fillGoods;
};

}  // namespace Kestrolane

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kestrolane {

class GoodsGenerator;

// The player's first visit to its goods generator: the hint points at the shelf to fill.
class TakeGoodFirst : public engine::Behaviour {
 public:
  void OnTakeGoodFirst();

  // Editor fields.
  engine::Ref<GoodsGenerator> _goodsGenerator;
  std::string _textManual;
  engine::Ref<engine::GameObject> target;
  std::string idTutorial;

  template <class V>
  void VisitFields(V& v) {
    v("_goodsGenerator", _goodsGenerator);
    v("_textManual", _textManual);
    v("target", target);
    v("idTutorial", idTutorial);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane

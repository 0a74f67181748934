#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Kestrolane {

class Cashier;

// The first customer at its cash desk: the hint points at the desk's working spot with its text.
class SellGoodFirst : public engine::Behaviour {
 public:
  void OnSellGoodFirst();

  // Editor fields.
  engine::Ref<Cashier> _cashier;
  std::string _textManual;
  engine::Ref<engine::GameObject> target;
  std::string idTutorial;

  template <class V>
  void VisitFields(V& v) {
    v("_cashier", _cashier);
    v("_textManual", _textManual);
    v("target", target);
    v("idTutorial", idTutorial);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane

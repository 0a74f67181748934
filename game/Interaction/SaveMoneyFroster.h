#pragma once

#include "game/Interaction/SaveMoneyAtZone.h"

namespace Kestrolane {

// Saves a drink machine's money pile into its zone's record. The machine shares its object with
// its counter, another holder, so it is named in the editor rather than looked up.
class SaveMoneyFroster : public SaveMoneyAtZone {
 public:
  template <class V>
  void VisitFields(V& v) {
    SaveMoneyAtZone::VisitFields(v);
    v("_goodsHolder", _goodsHolder);
  }

 protected:
  // The editor's machine stands.
  void Awake() override {}
};

}  // namespace Kestrolane

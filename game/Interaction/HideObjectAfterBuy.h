#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Kestrolane {

class BuyZone;
class GoodsHolder;
class ZonePurchase;

// Keeps an object shown while its zone is locked: shown after the zone restores unbought, hidden
// once it is bought or its pad is paid.
class HideObjectAfterBuy : public engine::Behaviour {
 public:
  void OnSpawned(GoodsHolder* holder);
  void OnAlreadyInit();

  // Editor fields.
  engine::Ref<BuyZone> _buyZone;
  engine::Ref<ZonePurchase> _zonePurchase;
  engine::Ref<engine::GameObject> _objNeedHide;

  template <class V>
  void VisitFields(V& v) {
    v("_buyZone", _buyZone);
    v("_zonePurchase", _zonePurchase);
    v("_objNeedHide", _objNeedHide);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kestrolane

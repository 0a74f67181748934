/*
 * Forwards a holder's MoneyInscrease event to the zone: the subscription lasts from OnEnable to
 * OnDisable, and the handler passes both amounts on unchanged.
 */
#include "game/Interaction/SaveMoneyAtZone.h"

#include "game/Item/GoodsHolder.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

// SaveMoneyFroster overrides this step, so the two methods below work with whichever holder is
// set.
void SaveMoneyAtZone::Awake() {
  _goodsHolder = engine::Ref<GoodsHolder>(GetComponent<GoodsHolder>());
}

void SaveMoneyAtZone::OnEnable() {
  if (GoodsHolder* holder = _goodsHolder.Get())
    holder->MoneyInscrease += engine::Action<int32_t, int32_t>(this, &SaveMoneyAtZone::OnMoneyInscrease);
}

void SaveMoneyAtZone::OnDisable() {
  if (GoodsHolder* holder = _goodsHolder.Get())
    holder->MoneyInscrease -= engine::Action<int32_t, int32_t>(this, &SaveMoneyAtZone::OnMoneyInscrease);
}

void SaveMoneyAtZone::OnMoneyInscrease(int32_t value, int32_t amountVirtual) {
  if (ZonePurchase* zone = _zonePurchase.Get()) zone->SaveMoney(value, amountVirtual);
}

}  // namespace Kestrolane

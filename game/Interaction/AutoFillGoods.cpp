/*
 * Listens to the generator on its own object while enabled and answers each NeedFillGoods event
 * with a refill. Awake must find the generator first; without one the handlers do nothing.
 */
#include "game/Interaction/AutoFillGoods.h"

#include "game/Interaction/GoodsGenerator.h"

namespace Kestrolane {

void AutoFillGoods::Awake() {
  goodsGenerator = engine::Ref<GoodsGenerator>(GetComponent<GoodsGenerator>());
}

void AutoFillGoods::OnEnable() {
  if (GoodsGenerator* generator = goodsGenerator.Get())
    generator->NeedFillGoods += engine::Action<>(this, &AutoFillGoods::OnNeedFillGoods);
}

void AutoFillGoods::OnDisable() {
  // Names the same object and method as OnEnable, so the subscription added there is the one
  // removed.
  if (GoodsGenerator* generator = goodsGenerator.Get())
    generator->NeedFillGoods -= engine::Action<>(this, &AutoFillGoods::OnNeedFillGoods);
}

void AutoFillGoods::OnNeedFillGoods() {
  if (GoodsGenerator* generator = goodsGenerator.Get()) generator->AutoFillGood();
}

}  // namespace Kestrolane

/*
 * Repeatedly asks a generator for goods while a shipper is inside the trigger, with one routine
 * handle shared by enter and exit.
 */
#include "game/Interaction/TriggerShipper.h"

#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shipper.h"

namespace Kestrolane {

namespace {

constexpr float kFeedStep = 0.1f;

}  // namespace

void TriggerShipper::OnTriggerEnter(engine::Collider& other) {
  Shipper* shipper = other.GetComponent<Shipper>();
  if (shipper == nullptr) return;
  // One feed at a time: the previous one would otherwise run on unstoppable.
  StopRoutine(_fillGoods);
  _fillGoods = StartRoutine(FillGoods(engine::Ref<Shipper>(shipper)));
}

void TriggerShipper::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Shipper>() == nullptr) return;
  StopRoutine(_fillGoods);
}

engine::Routine TriggerShipper::FillGoods(engine::Ref<Shipper> shipper) {
  // The loop has no end of its own and relies on StopRoutine. References are resolved on each pass
  // because the objects may go during the wait: without a generator the pass does nothing, and
  // without a spawn point the trigger's own transform is used.
  while (true) {
    GoodsGenerator* generator = _goodsGenerator.Get();
    Shipper* current = shipper.Get();
    engine::GameObject* spawn = current != nullptr ? current->PointSpawn.Get() : nullptr;
    if (generator != nullptr) generator->FillGoods(spawn != nullptr ? spawn->GetTransform() : GetTransform());
    co_await engine::WaitForSeconds(kFeedStep);
  }
}

}  // namespace Kestrolane

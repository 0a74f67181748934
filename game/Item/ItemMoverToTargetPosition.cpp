/*
 * Starts an item's flight to a target and, apart from it, a timer that marks the item as placed.
 * Each move method checks for null, clears the flag, starts its tween and ends in PlaceItem; they
 * differ in space, height and what else is animated. Tween and timer run side by side and neither
 * waits for the other.
 */
#include "game/Item/ItemMoverToTargetPosition.h"

#include <utility>

#include "engine/core/CancellationSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Item/Item.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kLocalJumpPower = 4.0f;
constexpr float kGlobalJumpPower = 3.5f;
constexpr float kScaleJumpPower = 2.0f;

}  // namespace

void ItemMoverToTargetPosition::MoveInLocalPosition(Item* item, engine::Vector3 target) const {
  if (item == nullptr) return;
  item->Take();
  tween::LocalJump(item->GetTransform(), target, kLocalJumpPower, 1, _duration);
  PlaceItem(item);
}

void ItemMoverToTargetPosition::MoveInGlobalPositionInstorage(Item* item, engine::Vector3 target) const {
  if (item == nullptr) return;
  item->Take();
  tween::Jump(item->GetTransform(), target, kGlobalJumpPower, 1, _duration);
  PlaceItem(item);
}

void ItemMoverToTargetPosition::MoveInGlobalPosition(Item* item, engine::Vector3 target,
                                                     engine::Action<> onComplete) const {
  if (item == nullptr) return;
  item->Take();
  // The callback hangs on the tween, not on the placed flag: if Item::OnDisable kills the flight
  // it is not called, yet the timer still runs.
  tween::Jump(item->GetTransform(), target, kGlobalJumpPower, 1, _duration).OnComplete(std::move(onComplete));
  PlaceItem(item);
}

void ItemMoverToTargetPosition::MoveScaleInLocalPosition(Item* item, engine::Vector3 target) const {
  if (item == nullptr) return;
  item->Take();
  tween::LocalJump(item->GetTransform(), target, kScaleJumpPower, 1, _duration);
  // Takes as long as the jump, so the item reaches its scale as it lands.
  tween::Scale(item->GetTransform(), item->TargetScale, _duration);
  PlaceItem(item);
}

void ItemMoverToTargetPosition::MoveInGlobalPositionMultiple(Item* item, engine::Transform& targetTrans,
                                                             engine::Action<> onComplete) const {
  if (item == nullptr) return;
  item->Take();
  ArcadeIdleHelper::JumpAndRotateLocal(item->GetTransform(), targetTrans, targetTrans.LocalPosition(),
                                       _duration, std::move(onComplete));
  PlaceItem(item);
}

void ItemMoverToTargetPosition::MoveToPositionAvailable(Item* item, engine::Vector3 target) const {
  if (item == nullptr) return;
  item->Take();
  // Only the jump is immediate; the placed flag still waits for Duration, 0.15 s by default.
  tween::Jump(item->GetTransform(), target, kGlobalJumpPower, 1, 0.0f);
  PlaceItem(item);
}

void ItemMoverToTargetPosition::PlaceItem(Item* item) const {
  if (item == nullptr) return;
  // A source of its own that nothing cancels: a later move never cuts this wait short.
  const engine::CancellationSource source;
  // With a Duration of 0.15 s, an item moved at 0 s and again at 0.1 s is placed at 0.15 s, though
  // its second flight lasts until 0.25 s.
  engine::Runtime::Current().DelayRealtime(_duration, source.Token(),
                                           [placed = engine::Ref<Item>(item)](bool /*cancelled*/) {
                                             if (Item* live = placed.Get()) live->Place();
                                           });
}

}  // namespace Kestrolane

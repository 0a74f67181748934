#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

class Item;

// How a holder flies items into place: every move clears the item's placed flag, jumps it to its
// target over Duration and sets the flag again once Duration of real time has passed, whatever the
// game's time scale. A missing item is left alone. Each holder keeps its own record with its editor
// data, so a holder may fly faster or pause longer between items.
class ItemMoverToTargetPosition {
 public:
  // The flight time of one item, in seconds.
  float Duration() const { return _duration; }
  // The pause between two items when a holder passes a run of them one by one; the holder's
  // routine waits it, not the mover.
  float DelayBetweenGoodsMove() const { return _delayBetweenGoodsMove; }

  // A jump of height 4 in the parent's local space.
  void MoveInLocalPosition(Item* item, engine::Vector3 target) const;
  // A jump of height 3.5 in world space.
  void MoveInGlobalPositionInstorage(Item* item, engine::Vector3 target) const;
  // As MoveInGlobalPositionInstorage, with `onComplete` (may be empty) when the jump ends.
  void MoveInGlobalPosition(Item* item, engine::Vector3 target, engine::Action<> onComplete) const;
  // A local jump of height 2 while the item scales to its TargetScale.
  void MoveScaleInLocalPosition(Item* item, engine::Vector3 target) const;
  // Under `targetTrans`, along the raised path of ArcadeIdleHelper::JumpAndRotateLocal, to the local
  // position `targetTrans` has in its own parent; then `onComplete`.
  void MoveInGlobalPositionMultiple(Item* item, engine::Transform& targetTrans,
                                    engine::Action<> onComplete) const;
  // A world jump of no duration: the item lands inside the call.
  void MoveToPositionAvailable(Item* item, engine::Vector3 target) const;
  // Sets the item's placed flag after Duration of real time. Every call starts its own wait, and
  // nothing cancels one: an item moved again is placed when the first wait ends. An item destroyed
  // before then is not touched.
  void PlaceItem(Item* item) const;

  template <class V>
  void VisitFields(V& v) {
    v("_duration", _duration);
    v("_delayBetweenGoodsMove", _delayBetweenGoodsMove);
  }

 private:
  float _duration = 0.15f;
  float _delayBetweenGoodsMove = 0.1f;
};

}  // namespace Kestrolane

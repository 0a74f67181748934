#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Sprite.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Interaction/IShelf.h"
#include "game/Item/GoodsHolder.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Inventory;
class StaffCleaner;
class ZonePurchase;

// The trash bin: whatever a carrier brings is taken off its stack one item at a time, jumps into
// the bin and is destroyed. The bin never fills up. The first garbage binned in a store, after the
// first garbage was collected, may reveal the next zone's buy pad.
class Trash : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  // Customers never go to the bin.
  engine::ui::Sprite Icon() const override;
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override;
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffTargetPoints;
  }
  bool IsCheckPositionAvailable(Goods*) override { return true; }

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  // The goods jumps to the landing spot in world space and is destroyed when it lands.
  bool TryAddGoods(Goods* goods) override;
  bool IsFull() override { return false; }
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}

  // Starts binning the player's stack (stopping the one that runs).
  void StartFillTrash(Inventory* inventory);
  bool IsBinning() const { return _fillTrashJob.IsRunning(); }
  // Starts binning a cleaner's stack; each cleaner has its own routine.
  void StartFillTrash(StaffCleaner& cleaner);

  // Editor fields.
  std::vector<engine::Ref<StaffTargetPoint>> _staffTargetPoints;
  ItemHolderOptions _options;
  engine::Ref<ZonePurchase> _zoneOpenNext;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_staffTargetPoints", _staffTargetPoints);
    v("_options", _options);
    v("_zoneOpenNext", _zoneOpenNext);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // A cleaner that brought the stack searches again once it is empty.
  engine::Routine FillTrash(engine::Ref<Inventory> inventory, engine::Ref<StaffCleaner> staffCleaner);
  // The first garbage of this store after the first collection: the tutorial moves on once.
  void CheckFillGarbageFirst(const std::string& level);

  engine::Event<> _entered;
  engine::Event<> _exited;
  engine::RoutineHandle _fillTrashJob;
  struct CleanerJob {
    engine::Ref<StaffCleaner> cleaner;
    engine::RoutineHandle job;
  };
  std::vector<CleanerJob> _fillTrashJobStaff;
};

}  // namespace Kestrolane

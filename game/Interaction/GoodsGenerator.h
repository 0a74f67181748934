#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/GoodsHolder.h"
#include "game/Item/Item.h"
#include "game/TargetPoints/GoodsTargetPoint.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Goods;
class Inventory;
class StaffFiller;

// A rack where goods of one family enter the store: each goods point holds at most one goods,
// created from a random template at the start point (or at a shipper) and jumping to its point.
// The rack fills itself after the scene starts and is refilled by its AutoFillGoods or a shipper.
// A player standing in its trigger takes placed goods one at a time into the carried stack.
class GoodsGenerator : public GoodsHolder, public ITarget, public IInteractionArea {
 public:
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  engine::ui::Sprite Icon() const override { return {}; }
  // Customers never go to a generator.
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override;
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffTargetPoints;
  }

  // A copy of the goods template on the first empty point; false when every point holds goods.
  bool TryAddGoods(const engine::Template& prefab);
  // The same, the copy created at `from`.
  bool TryAddGoodsFromShipper(const engine::Template& prefab, const engine::Transform& from);
  // One goods from a random template, created at `from`; nothing when full.
  void FillGoods(const engine::Transform& from);
  // GoodsHolder: generators create their goods from templates and take no offered goods.
  bool TryAddGoods(Goods* goods) override;
  // Every goods point is occupied.
  bool IsFull() override;
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;
  // More points are empty than GoodRemainToFill of them: switches the fill hint on, raises
  // NeedFillGoods and answers true.
  bool CheckListSpawnEmpty();
  // Starts the refill routine.
  void AutoFillGood();
  // Every empty point in order gets a goods; 0.2 s after each point, empty or not.
  engine::Routine AutoFillGoodsRoutine();
  // Plays the opening without smoke; once the tutorial holds the camera no more, the confetti
  // follows 1 s later in real time, and only then may the first filling run.
  void ShowEffectOpenZone() override;
  // Passes over the points for as long as the contact lasts, handing each placed goods to the
  // stack; a stack topped with garbage gets nothing. `isPlayer` adds the pick-up sound and haptic.
  engine::Routine FillInventory(engine::Ref<Inventory> inventory, bool isPlayer);
  // The key of this store's first visit ("TakeGoodFirst" and the store index).
  static std::string TakeGoodFirstKey();
  bool IsTaking() const { return _fillInventoryJob.IsRunning(); }
  // A staff filler's taking routine runs here.
  bool IsServingStaff() const;
  bool DelayShow() const { return _delayShow; }

  // Editor field.
  Item::ShelfType ShelfType = Item::ShelfType::None;

  engine::Event<> Filled;
  engine::Event<> Taken;
  engine::Event<> NeedFillGoods;
  engine::Event<> TakeGoodFirst;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_prefabs", _prefabs);
    v("_spawnPoints", _spawnPoints);
    v("_startSpawnPoint", _startSpawnPoint);
    v("_staffTargetPoints", _staffTargetPoints);
    v("ShelfType", ShelfType);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  // A staff filler that chose a generator of this family takes goods here until it leaves.
  void OnStaffFillerEnter(StaffFiller& filler);
  void OnStaffFillerExit(StaffFiller& filler);

  // After 1 s, once the tutorial holds the camera no more and the opening is shown, every point
  // gets a goods.
  engine::Routine FirstFill();
  // The first empty point, kept in _currentPoint; null when there is none.
  GoodsTargetPoint* EmptyPoint();
  const engine::Template* RandomPrefab() const;
  bool AddCopy(const engine::Template& prefab, engine::Vector3 position);
  bool AddCopyAt(const engine::Template& prefab, engine::Vector3 position, GoodsTargetPoint& point);
  engine::Vector3 StartPosition() const;
  void OnPointCleared() { Taken.Raise(); }
  // After 1 s of real time: the opening is over and the confetti plays.
  void ShowConfetti();

  std::vector<std::shared_ptr<const engine::Template>> _prefabs;
  std::vector<engine::Ref<GoodsTargetPoint>> _spawnPoints;
  engine::Ref<engine::GameObject> _startSpawnPoint;
  std::vector<engine::Ref<StaffTargetPoint>> _staffTargetPoints;
  engine::Ref<GoodsTargetPoint> _currentPoint;
  engine::RoutineHandle _fillInventoryJob;
  // The staff fillers' taking routines started here.
  struct StaffJob {
    engine::Ref<StaffFiller> filler;
    engine::RoutineHandle job;
  };
  std::vector<StaffJob> _ListFillInventoryJobStaff;
  engine::Event<> _entered;
  engine::Event<> _exited;
  // The opening confetti is still pending; the first filling waits for it.
  bool _delayShow = false;
};

}  // namespace Kestrolane

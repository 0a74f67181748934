#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "game/AI/StaffMovement.h"
#include "game/Item/Item.h"

namespace engine {
class Transform;
}  // namespace engine

namespace Kestrolane {

class Goods;
class GoodsGenerator;
class Money;
class MoneyGenerator;
class Shelf;
class StaffWaitPoint;

// A staff shelf filler: once a second it draws a shelf free for fillers that is not full, walks to
// the first goods generator of the shelf's family, takes goods there, carries them to the shelf and
// waits at a staff wait point, where whatever is left in its stack is lost. The generator, its
// GoodSpawner and the shelf do the transfers and send it on.
class StaffFiller : public StaffMovement {
 public:
  using TargetQueue = std::deque<engine::Ref<ITarget>>;

  // The job search period, whatever the editor says.
  static constexpr float kSearchInterval = 1.0f;

  // One job search: a drawn shelf that is not full and not a drink machine is claimed.
  void CheckGoodOfShelf();
  // The job for a claimed shelf of `type`: its first generator, the shelf, a drawn wait point.
  void ChooseSpawnerGood(Item::ShelfType type);
  static TargetQueue GenerateTargetsShelf(Shelf* shelf, GoodsGenerator* generator, StaffWaitPoint* waitPoint);
  void Init(TargetQueue targets);
  // Sends the filler to the next station of the job; nothing when the job is done.
  void SetNextTarget();
  void ReachedTarget();
  void CustomReachedTarget() override { ReachedTarget(); }
  // Destroys everything carried.
  void ResetClient();
  bool CheckGoodsInList(const Goods* goods, int32_t& count) const;
  // One pooled bill from the filler's money emitter to `target`.
  Money* RemoveMoney(engine::Transform* holder, engine::Vector3 target, bool isDisableOnTarget);
  const TargetQueue& Targets() const { return _targets; }

  // The station walked to.
  engine::Ref<ITarget> СurrentTarget;
  bool IsReachedTarget = false;
  engine::Event<ITarget*> TargetInited;
  // Declared for the interface; nothing raises them.
  engine::Event<engine::ui::Sprite, int32_t, int32_t> NeededGoodsChanged;
  engine::Event<ITarget*> GoodsTaken;
  // The family of the claimed shelf, its generator and the shelf itself.
  Item::ShelfType ShelfType = Item::ShelfType::None;
  engine::Ref<GoodsGenerator> goodsGenerator;
  engine::Ref<Shelf> shelfNeedGood;
  // The generator's taking routine for this filler.
  engine::RoutineHandle FillInventoryJob;

  // Editor fields.
  engine::Ref<MoneyGenerator> _moneyGenerator;
  bool isFoundShefl = false;
  bool isStaffFill = false;

  template <class V>
  void VisitFields(V& v) {
    StaffMovement::VisitFields(v);
    v("_moneyGenerator", _moneyGenerator);
    v("isFoundShefl", isFoundShefl);
    v("isStaffFill", isStaffFill);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  // The claimed shelf goes back to the scene's free shelves.
  void ReleaseShelf();

  TargetQueue _targets;
  std::map<const Goods*, int32_t> _neddedGoods;
  float _timeInterval = kSearchInterval;
  float _timeIntervalTemp = kSearchInterval;
};

}  // namespace Kestrolane

/*
 * Runs a filler's job loop: a timed draw claims a shelf from a list shared through Game, a
 * matching generator and a wait point complete the route, and the stations are then visited in
 * queue order. Update searches only while isFoundShefl is set; a claim clears it, and arrival at
 * the wait point sets it again if isStaffFill is on.
 */
#include "game/AI/StaffFiller.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/AI/StaffSteps.h"
#include "game/AI/StaffWaitPoint.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shelf.h"
#include "game/Player/Inventory.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/Systems/Game.h"
#include "game/Wallet/Money.h"

namespace Kestrolane {

void StaffFiller::Start() {
  _timeInterval = kSearchInterval;
  _timeIntervalTemp = kSearchInterval;
}

void StaffFiller::Update() {
  // With frames of 0.25 s the countdown runs 0.75, 0.5, 0.25, 0, -0.25: zero is not yet due, so
  // the search comes on the fifth frame.
  if (isFoundShefl && StaffSteps::SearchIsDue(_timeIntervalTemp, _timeInterval)) CheckGoodOfShelf();
}

void StaffFiller::CheckGoodOfShelf() {
  Game* game = Game::instance();
  if (game == nullptr || game->TempShelves.empty()) return;
  std::vector<engine::Ref<Shelf>>& free = game->TempShelves;
  const int32_t index = engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(free.size()));
  Shelf* shelf = free[static_cast<size_t>(index)].Get();
  // Each search makes a single draw; a rejected shelf stays in the list and the next draw waits a
  // full period.
  if (shelf == nullptr || shelf->CheckFullGoods() || shelf->isFroster) return;
  shelfNeedGood = shelf;
  // This edits Game's own list, so later draws by other fillers cannot pick the claimed shelf.
  free.erase(free.begin() + index);
  ShelfType = shelf->ShelfType;
  isFoundShefl = false;
  ChooseSpawnerGood(ShelfType);
}

void StaffFiller::ChooseSpawnerGood(Item::ShelfType type) {
  Game* game = Game::instance();
  if (game == nullptr) return;
  GoodsGenerator* generator = nullptr;
  for (const engine::Ref<GoodsGenerator>& candidate : game->GoodsSpawners) {
    if (GoodsGenerator* live = candidate.Get(); live != nullptr && live->ShelfType == type) {
      generator = live;
      break;
    }
  }
  // Without a job the shelf stays free for the other fillers.
  if (generator == nullptr) {
    ReleaseShelf();
    return;
  }
  if (game->StaffWaitPoints.empty()) {
    engine::Runtime::Current().GetLog().Error("StaffFiller " + GetGameObject().Name() +
                                              ": Game.StaffWaitPoints is empty; no job is made");
    ReleaseShelf();
    return;
  }
  goodsGenerator = generator;
  const int32_t index =
      engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(game->StaffWaitPoints.size()));
  StaffWaitPoint* waitPoint = game->StaffWaitPoints[static_cast<size_t>(index)].Get();
  Init(GenerateTargetsShelf(shelfNeedGood.Get(), generator, waitPoint));
}

void StaffFiller::ReleaseShelf() {
  Game* game = Game::instance();
  if (game == nullptr || !shelfNeedGood) return;
  std::vector<engine::Ref<Shelf>>& free = game->TempShelves;
  // The lookup avoids a second entry for the same shelf, which would let two fillers claim it.
  if (std::find(free.begin(), free.end(), shelfNeedGood) == free.end()) free.push_back(shelfNeedGood);
}

StaffFiller::TargetQueue StaffFiller::GenerateTargetsShelf(Shelf* shelf, GoodsGenerator* generator,
                                                           StaffWaitPoint* waitPoint) {
  // The order is the route, because SendToNextTarget takes from the front: goods must be fetched
  // before the shelf is visited.
  return {engine::Ref<ITarget>(generator), engine::Ref<ITarget>(shelf), engine::Ref<ITarget>(waitPoint)};
}

void StaffFiller::Init(TargetQueue targets) {
  _targets = std::move(targets);
  SetNextTarget();
}

void StaffFiller::SetNextTarget() {
  StaffSteps::SendToNextTarget(*this, _targets);
}

void StaffFiller::ReachedTarget() {
  IsReachedTarget = true;
  // Arrivals at the generator or the shelf end here, so the stack survives until the wait point.
  if (dynamic_cast<StaffWaitPoint*>(СurrentTarget.Get()) == nullptr) return;
  ResetClient();
  if (isStaffFill) isFoundShefl = true;
}

void StaffFiller::ResetClient() {
  if (Kestrolane::Inventory* stack = Inventory()) stack->ResetInventory();
}

bool StaffFiller::CheckGoodsInList(const Goods* goods, int32_t& count) const {
  const auto found = _neddedGoods.find(goods);
  // The count is written either way; the return value tells a missing entry from a stored zero.
  count = found != _neddedGoods.end() ? found->second : 0;
  return found != _neddedGoods.end();
}

Money* StaffFiller::RemoveMoney(engine::Transform* holder, engine::Vector3 target, bool isDisableOnTarget) {
  MoneyGenerator* generator = _moneyGenerator.Get();
  if (generator == nullptr) return nullptr;
  engine::GameObject* bill = generator->MoveToTarget(holder, target, isDisableOnTarget);
  return bill != nullptr ? bill->GetComponent<Money>() : nullptr;
}

}  // namespace Kestrolane

/*
 * Supplies the goods, garbage, cleaner and money handling that derived stations drive from their
 * own Update and trigger methods. _listGarbage decides whether the station is dirty, and
 * TableDirty reports changes of that state to listeners. One timer serves two collectors: while
 * _staffCleanerTemp is set the cleaner's timing runs and the player's is held off. Cleaners pass
 * through TakeCleanerEntering to the derived hook, which may engage them, and must be released
 * again so that the player's turn can come.
 */
#include "game/Interaction/FoodStation.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffCleaner.h"
#include "game/Interaction/FoodLayout.h"
#include "game/Interaction/StationGarbage.h"
#include "game/Interaction/StationPoints.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"

namespace Kestrolane {

// The money options and template are declared above _pile in the class, so they are already
// constructed when passed here. Keep that order.
FoodStation::FoodStation(StationPile::Layout pileLayout)
    : _pile(*this, _moneyPositionOptions, _moneyPrefab, pileLayout) {}

bool FoodStation::IsAvailable() const {
  return _listGarbage.empty() && HasEmptyPoint(_clientWaitPoints);
}

// --- Goods ----------------------------------------------------------------------------------------

bool FoodStation::TryAddGoods(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  // Placed before it is appended: the layout reads the count and the last entry as the goods
  // already there, and would otherwise take the new piece as its own predecessor.
  SetGoodsPosition(goods);
  _goods.emplace_back(goods);
  return true;
}

bool FoodStation::IsFull() {
  return FoodLayout::IsFull(_options, _goods.size());
}

engine::Routine FoodStation::PutFood(engine::Ref<Inventory> stack) {
  const engine::WaitForSeconds delay(_mover.DelayBetweenGoodsMove());
  // Room and stack are checked again after each delay, since both can change while the routine
  // waits. A stack that is gone or has nothing to give ends the transfer.
  while (!IsFull()) {
    Inventory* carried = stack.Get();
    Goods* goods = carried != nullptr ? carried->GetGoods(Item::ShelfType::None, nullptr) : nullptr;
    if (goods == nullptr) co_return;
    TryAddGoods(goods);
    co_await delay;
  }
}

engine::Transform& FoodStation::GoodsParent() {
  engine::GameObject* holder = _holder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

void FoodStation::SetGoodsPosition(Goods* goods) {
  if (goods != nullptr && !IsFull()) FoodLayout::Place(*this, _options, GoodsParent(), _goods, *goods);
}

void FoodStation::Move(Goods* goods, engine::Vector3 targetPosition) {
  _mover.MoveInLocalPosition(goods, targetPosition);
}

void FoodStation::ShowEffectOpenZone() {
  ArcadeIdleHelper::ShowOpeningEffect(GetTransform(), true);
}

// --- Garbage --------------------------------------------------------------------------------------

void FoodStation::PlaceGarbage(const std::shared_ptr<const engine::Template>& garbage) {
  if (!garbage) {
    engine::Runtime::Current().GetLog().Error(engine::ShortTypeName(typeid(*this)) + " " +
                                              GetGameObject().Name() + ": no garbage template");
    return;
  }
  engine::GameObject* place = _placeGarbage.Get();
  engine::Transform& parent = place != nullptr ? place->GetTransform() : GetTransform();
  if (Goods* piece = engine::Instantiate(*garbage, parent).GetComponent<Goods>())
    _listGarbage.emplace_back(piece);
}

void FoodStation::ShowProgress(bool shown) {
  if (engine::GameObject* progress = _objImage.Get()) progress->SetActive(shown);
}

// Clears presence together with the time, so one stay in the trigger gives one pickup. Another
// needs a new entry, or the delayed start of an engaged cleaner.
void FoodStation::ResetTiming() {
  isInsideTrigger = false;
  timer = 0.0f;
  if (engine::ui::Image* image = _image.Get()) image->SetFillAmount(0.0f);
}

bool FoodStation::AdvanceCollectTimer(float deltaTime) {
  timer += deltaTime;
  // At 0.6 of 1.2 seconds the image is half filled. A collect time of zero shows it full and is
  // due on the first call, without dividing by zero.
  if (engine::ui::Image* image = _image.Get())
    image->SetFillAmount(_timeCollectGarbage > 0.0f ? timer / _timeCollectGarbage : 1.0f);
  return timer >= _timeCollectGarbage;
}

void FoodStation::UpdatePlayerCollect(float deltaTime) {
  const Player* player = _player.Get();
  if (player == nullptr || _staffCleanerTemp || !isInsideTrigger || _listGarbage.empty() ||
      !StationGarbage::CanTake(*player))
    return;
  if (!AdvanceCollectTimer(deltaTime)) return;
  // An earlier pickup is stopped first, so that two routines never empty _listGarbage at once.
  StopRoutine(_fillInventoryJob);
  _fillInventoryJob = StartRoutine(FillInventory(_player));
  ResetTiming();
  ShowProgress(false);
}

engine::Routine FoodStation::FillInventory(engine::Ref<Player> player) {
  co_await StationGarbage::GiveTo(_listGarbage, std::move(player), _mover.DelayBetweenGoodsMove(),
                                  CollectTrashFirst);
  // A piece the stack refused keeps the station dirty, and saved dirty.
  if (!_listGarbage.empty()) {
    ShowProgress(true);
    co_return;
  }
  ShowClean();
  TableDirty.Raise(false);
}

bool FoodStation::CleanerCollectIsDue(float deltaTime) {
  // IsNull means no cleaner was engaged. A reference that is set but resolves to nothing belongs
  // to a cleaner that has gone, and must be cleared or it would linger as the station's cleaner.
  if (_staffCleanerTemp.IsNull()) return false;
  StaffCleaner* cleaner = _staffCleanerTemp.Get();
  if (cleaner == nullptr || !cleaner->GetGameObject().ActiveInHierarchy()) {
    _staffCleanerTemp.Reset();
    isInsideTrigger = false;
    return false;
  }
  if (!isInsideTrigger || _listGarbage.empty()) return false;
  const Inventory* stack = cleaner->Inventory();
  // A full stack pauses the count without resetting it.
  if (stack == nullptr || stack->CheckIsFull()) return false;
  return AdvanceCollectTimer(deltaTime);
}

// --- Cleaner --------------------------------------------------------------------------------------

StaffCleaner* FoodStation::StaffCleanerTemp() const {
  return _staffCleanerTemp.Get();
}

bool FoodStation::TakeCleanerEntering(engine::Collider& other) {
  StaffCleaner* cleaner = other.GetComponent<StaffCleaner>();
  if (cleaner == nullptr) return false;
  // The callback holds a Ref instead of a raw pointer, so an announcement made after the station
  // is destroyed does nothing. The direct call below covers the entry itself.
  _cleanersInside.Enter(*cleaner, *this,
                        [station = engine::Ref<FoodStation>(this)](StaffCleaner& announcing) {
                          if (FoodStation* live = station.Get()) live->OnStaffCleanerEnter(announcing);
                        });
  OnStaffCleanerEnter(*cleaner);
  return true;
}

bool FoodStation::TakeCleanerLeaving(engine::Collider& other) {
  StaffCleaner* cleaner = other.GetComponent<StaffCleaner>();
  if (cleaner == nullptr) return false;
  OnStaffCleanerExit(*cleaner);
  return true;
}

bool FoodStation::EngageCleaner(StaffCleaner& cleaner) {
  if (_listGarbage.empty() || _player) {
    cleaner.isFoundTable = true;
    return false;
  }
  _staffCleanerTemp = engine::Ref<StaffCleaner>(cleaner);
  // Until the delay ends isInsideTrigger is not set by the cleaner, so its collect time starts
  // after the delay and is not shortened by it.
  StationCleaners::DelayStart(GetGameObject(), [station = engine::Ref<FoodStation>(this)] {
    if (FoodStation* live = station.Get()) live->isInsideTrigger = true;
  });
  return true;
}

bool FoodStation::ReleaseCleaner(StaffCleaner& cleaner) {
  // Done for every leaving cleaner, ahead of the early return, so that one merely passing through
  // is forgotten too.
  _cleanersInside.Exit(cleaner);
  // Only the station's own cleaner ends its work here; one passing through changes nothing.
  if (_staffCleanerTemp != engine::Ref<StaffCleaner>(cleaner)) return false;
  isInsideTrigger = false;
  _staffCleanerTemp.Reset();
  StopRoutine(_staffFillGarbageCor);
  // A start still pending would set isInsideTrigger later, with no cleaner left to be timed.
  StationCleaners::CancelStart(GetGameObject());
  return true;
}

// Also ends a pending cleaner start, which would otherwise mark presence on a disabled station. An
// override has to call this one to keep that.
void FoodStation::OnDisable() {
  _cleanersInside.Clear();
  StationCleaners::CancelStart(GetGameObject());
}

// --- Money ----------------------------------------------------------------------------------------

void FoodStation::EnterMoneyArea(engine::Ref<Player> player) {
  _pile.Collect(std::move(player));
}

void FoodStation::CreateMoney(int32_t amountMoney, int32_t amountVirtual) {
  _pile.Restore(amountMoney, amountVirtual);
}

}  // namespace Kestrolane

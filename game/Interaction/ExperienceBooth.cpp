#include "game/Interaction/ExperienceBooth.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffCleaner.h"
#include "game/Client/Client.h"
#include "game/Interaction/FoodLayout.h"
#include "game/Interaction/StationGarbage.h"
#include "game/Interaction/StationPoints.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"

namespace Kestrolane {

void ExperienceBooth::Awake() {
  ResetTiming();
  ShowProgress(false);
}

bool ExperienceBooth::IsAvailable() const {
  return _listGarbage.empty() && HasEmptyPoint(_clientWaitPoints);
}

// --- Goods ----------------------------------------------------------------------------------------

bool ExperienceBooth::TryAddGoods(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  SetGoodsPosition(goods);
  _goods.emplace_back(goods);
  return true;
}

bool ExperienceBooth::IsFull() {
  return FoodLayout::IsFull(_options, _goods.size());
}

engine::Transform& ExperienceBooth::GoodsParent() {
  engine::GameObject* holder = _holder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

void ExperienceBooth::SetGoodsPosition(Goods* goods) {
  if (goods != nullptr && !IsFull()) FoodLayout::Place(*this, _options, GoodsParent(), _goods, *goods);
}

void ExperienceBooth::Move(Goods* goods, engine::Vector3 targetPosition) {
  _mover.MoveInLocalPosition(goods, targetPosition);
}

void ExperienceBooth::ShowEffectOpenZone() {
  ArcadeIdleHelper::ShowOpeningEffect(GetTransform(), true);
}

engine::Routine ExperienceBooth::PutFood(engine::Ref<Inventory> stack) {
  const engine::WaitForSeconds delay(_mover.DelayBetweenGoodsMove());
  while (!IsFull()) {
    Inventory* carried = stack.Get();
    Goods* goods = carried != nullptr ? carried->GetGoods(Item::ShelfType::None, nullptr) : nullptr;
    if (goods == nullptr) co_return;
    TryAddGoods(goods);
    co_await delay;
  }
}

// --- Stay and payment -----------------------------------------------------------------------------

void ExperienceBooth::Update() {
  const float deltaTime = engine::Runtime::Current().GetTime().DeltaTime();
  UpdateStay(deltaTime);
  UpdatePlayerCollect(deltaTime);
  UpdateCleanerCollect(deltaTime);
}

void ExperienceBooth::UpdateStay(float deltaTime) {
  if (!isHaveClient) return;
  tempTime -= deltaTime;
  if (tempTime > 0.0f) return;
  for (const engine::Ref<ClientTargetPoint>& seat : _clientWaitPoints) {
    const ClientTargetPoint* point = seat.Get();
    if (point == nullptr) continue;
    if (Client* seated = point->Model()) Pay(engine::Ref<Client>(seated), _moneyAtBooth);
  }
  LeaveGarbage();
  tempTime = timeExperience;
}

void ExperienceBooth::Pay(engine::Ref<Client> client, int32_t price) {
  StartRoutine(Payment(std::move(client), price));
}

engine::Routine ExperienceBooth::Payment(engine::Ref<Client> client, int32_t price) {
  co_await _pile.TakeBills(client, _mover.DelayBetweenGoodsMove());
  // The price and the save land together after the third bill: a payment cut short is lost with
  // its customer, never counted twice.
  _pile.Credit(price);
  TableDirty.Raise(true);
  Client* payer = client.Get();
  if (payer == nullptr) co_return;
  if (Game* game = Game::instance()) game->OnClientPaid(payer);
}

// --- Garbage --------------------------------------------------------------------------------------

void ExperienceBooth::LeaveGarbage() {
  if (_prefab) {
    engine::GameObject* place = _placeGarbage.Get();
    engine::Transform& parent = place != nullptr ? place->GetTransform() : GetTransform();
    if (Goods* garbage = engine::Instantiate(*_prefab, parent).GetComponent<Goods>())
      _listGarbage.emplace_back(garbage);
  } else {
    engine::Runtime::Current().GetLog().Error("ExperienceBooth " + GetGameObject().Name() +
                                              ": no garbage template");
  }
  ShowProgress(true);
  isHaveClient = false;
}

void ExperienceBooth::SetStatusDirty() {
  LeaveGarbage();
}

void ExperienceBooth::ShowProgress(bool shown) {
  if (engine::GameObject* progress = _objImage.Get()) progress->SetActive(shown);
}

void ExperienceBooth::ResetTiming() {
  isInsideTrigger = false;
  timer = 0.0f;
  if (engine::ui::Image* image = _image.Get()) image->SetFillAmount(0.0f);
}

void ExperienceBooth::UpdatePlayerCollect(float deltaTime) {
  const Player* player = _player.Get();
  if (player == nullptr || _staffCleanerTemp || !isInsideTrigger || _listGarbage.empty() ||
      !StationGarbage::CanTake(*player))
    return;
  timer += deltaTime;
  if (engine::ui::Image* image = _image.Get()) image->SetFillAmount(timer / _timeCollectGarbage);
  if (timer < _timeCollectGarbage) return;
  StopRoutine(_fillInventoryJob);
  _fillInventoryJob = StartRoutine(FillInventory(_player));
  ResetTiming();
  ShowProgress(false);
}

engine::Routine ExperienceBooth::FillInventory(engine::Ref<Player> player) {
  co_await StationGarbage::GiveTo(_listGarbage, std::move(player), _mover.DelayBetweenGoodsMove(),
                                  CollectTrashFirst);
  // A piece the stack refused keeps the booth dirty, and saved dirty.
  if (!_listGarbage.empty()) {
    ShowProgress(true);
    co_return;
  }
  TableDirty.Raise(false);
  co_await engine::WaitForNextFrame();
}

// --- Trigger --------------------------------------------------------------------------------------

void ExperienceBooth::OnTriggerEnter(engine::Collider& other) {
  if (StaffCleaner* cleaner = other.GetComponent<StaffCleaner>()) {
    _cleanersInside.Enter(*cleaner, *this,
                          [booth = engine::Ref<ExperienceBooth>(this)](StaffCleaner& announcing) {
                            if (ExperienceBooth* live = booth.Get()) live->OnStaffCleanerEnter(announcing);
                          });
    OnStaffCleanerEnter(*cleaner);
    return;
  }
  if (Player* player = other.GetComponent<Player>()) {
    isInsideTrigger = true;
    _player = engine::Ref<Player>(player);
    _entered.Raise();
    return;
  }
  const Client* client = other.GetComponent<Client>();
  if (client != nullptr && client->СurrentTarget.Get() == static_cast<const ITarget*>(this))
    isHaveClient = true;
}

void ExperienceBooth::OnTriggerExit(engine::Collider& other) {
  if (StaffCleaner* cleaner = other.GetComponent<StaffCleaner>()) {
    OnStaffCleanerExit(*cleaner);
    return;
  }
  if (other.GetComponent<Player>() != nullptr) {
    // The engaged cleaner's timer keeps running when the player steps off.
    if (!_staffCleanerTemp) isInsideTrigger = false;
    _player = {};
    StopRoutine(_fillInventoryJob);
    _exited.Raise();
  }
}

void ExperienceBooth::OnDisable() {
  _cleanersInside.Clear();
  StationCleaners::CancelStart(GetGameObject());
}

// --- Cleaner --------------------------------------------------------------------------------------

StaffCleaner* ExperienceBooth::StaffCleanerTemp() const {
  return _staffCleanerTemp.Get();
}

void ExperienceBooth::OnStaffCleanerEnter(StaffCleaner& cleaner) {
  const ITarget* station = cleaner.СurrentTarget.Get();
  const StaffTargetPoint* theirs = station != nullptr ? FirstPoint(station->StaffTargetPoints()) : nullptr;
  const StaffTargetPoint* ours = FirstPoint(_staffTargetPoints);
  if (theirs == nullptr || ours == nullptr ||
      engine::Vector3::Distance(ours->Position(), theirs->Position()) >= kSameStationDistance)
    return;
  if (_listGarbage.empty() || _player) {
    cleaner.isFoundTable = true;
    return;
  }
  _staffCleanerTemp = engine::Ref<StaffCleaner>(cleaner);
  StationCleaners::DelayStart(GetGameObject(), [booth = engine::Ref<ExperienceBooth>(this)] {
    if (ExperienceBooth* live = booth.Get()) live->isInsideTrigger = true;
  });
}

void ExperienceBooth::OnStaffCleanerExit(StaffCleaner& cleaner) {
  _cleanersInside.Exit(cleaner);
  // Only the booth's own cleaner ends its work here; one passing through changes nothing.
  if (_staffCleanerTemp != engine::Ref<StaffCleaner>(cleaner)) return;
  isInsideTrigger = false;
  _staffCleanerTemp.Reset();
  StopRoutine(_staffFillGarbageCor);
  StationCleaners::CancelStart(GetGameObject());
}

void ExperienceBooth::UpdateCleanerCollect(float deltaTime) {
  if (_staffCleanerTemp.IsNull()) return;
  StaffCleaner* cleaner = _staffCleanerTemp.Get();
  if (cleaner == nullptr || !cleaner->GetGameObject().ActiveInHierarchy()) {
    _staffCleanerTemp.Reset();
    isInsideTrigger = false;
    return;
  }
  if (!isInsideTrigger || _listGarbage.empty()) return;
  const Inventory* stack = cleaner->Inventory();
  if (stack == nullptr || stack->CheckIsFull()) return;
  timer += deltaTime;
  if (engine::ui::Image* image = _image.Get()) image->SetFillAmount(timer / _timeCollectGarbage);
  if (timer < _timeCollectGarbage) return;
  StopRoutine(_staffFillGarbageCor);
  _staffFillGarbageCor = StartRoutine(StaffFillGarbage(_staffCleanerTemp));
  ResetTiming();
  ShowProgress(false);
}

void ExperienceBooth::SendOn(StaffCleaner& cleaner, bool logged) {
  const Inventory* stack = cleaner.Inventory();
  if ((stack != nullptr && stack->CheckIsFull()) || cleaner.FindExperienceBoothDirty() == nullptr) {
    cleaner.GoToTrash();
    return;
  }
  if (logged) {
    const engine::Transform* parent = GetTransform().Parent();
    engine::Runtime::Current().GetLog().Info(
        "CheckTableDirty at " + (parent != nullptr ? parent->GetGameObject().Name() : std::string()));
  }
  cleaner.CheckTableDirty();
}

engine::Routine ExperienceBooth::StaffFillGarbage(engine::Ref<StaffCleaner> cleaner) {
  co_await engine::WaitForSeconds(timeStaffWait);
  bool taken = false;
  while (true) {
    StaffCleaner* staff = cleaner.Get();
    Inventory* stack = staff != nullptr ? staff->Inventory() : nullptr;
    if (stack == nullptr) co_return;
    if (stack->CheckIsFull()) {
      staff->GoToTrash();
      co_return;
    }
    if (staff->IsReachedTarget && !taken) {
      if (_listGarbage.empty()) {
        taken = true;
        SendOn(*staff, false);
      } else if (Goods* garbage = _listGarbage.front().Get();
                 garbage == nullptr || stack->TryAddGoods(garbage)) {
        taken = true;
        _listGarbage.erase(_listGarbage.begin());
        if (_listGarbage.empty()) TableDirty.Raise(false);
        SendOn(*staff, true);
        // A full stack is on its way to the bin.
        if (stack->CheckIsFull()) co_return;
      } else {
        // A refused piece is not offered again in this pickup.
        taken = true;
      }
    }
    co_await engine::WaitForNextFrame();
  }
}

// --- Money ----------------------------------------------------------------------------------------

void ExperienceBooth::EnterMoneyArea(engine::Ref<Player> player) {
  _pile.Collect(std::move(player));
}

void ExperienceBooth::CreateMoney(int32_t amountMoney, int32_t amountVirtual) {
  _pile.Restore(amountMoney, amountVirtual);
}

}  // namespace Kestrolane

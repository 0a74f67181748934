#include "game/Interaction/ExperienceBooth.h"

#include <stdexcept>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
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
  if (player == nullptr || !isInsideTrigger || _listGarbage.empty() || !StationGarbage::CanTake(*player))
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
  if (Player* player = other.GetComponent<Player>()) {
    isInsideTrigger = true;
    _player = engine::Ref<Player>(player);
    _entered.Raise();
    return;
  }
  // A cleaner entering is engaged here when it works this booth.
  const Client* client = other.GetComponent<Client>();
  if (client != nullptr && client->СurrentTarget.Get() == static_cast<const ITarget*>(this))
    isHaveClient = true;
}

void ExperienceBooth::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() != nullptr) {
    isInsideTrigger = false;
    _player = {};
    StopRoutine(_fillInventoryJob);
    _exited.Raise();
  }
  // A cleaner leaving stops its pickup and the delayed starts with id idDoStaff.
}

// --- Money ----------------------------------------------------------------------------------------

void ExperienceBooth::EnterMoneyArea(engine::Ref<Player> player) {
  _pile.Collect(std::move(player));
}

void ExperienceBooth::CreateMoney(int32_t amountMoney, int32_t amountVirtual) {
  _pile.Restore(amountMoney, amountVirtual);
}

}  // namespace Kestrolane

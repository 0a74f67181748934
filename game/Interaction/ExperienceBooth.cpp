/*
 * Runs a booth through its cycle of occupied, paying, dirty and collected. A client entering the
 * trigger with this booth as its target opens a stay; Update counts it down, starts one Payment
 * routine per seated client and leaves garbage. After that the same Update times the pickup,
 * either for the player or for the engaged cleaner. Both share the timer and isInsideTrigger held
 * by FoodStation, so each pickup path resets them once its routine has started.
 */
#include "game/Interaction/ExperienceBooth.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/AI/StaffCleaner.h"
#include "game/Client/Client.h"
#include "game/Interaction/StationPoints.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"

namespace Kestrolane {

void ExperienceBooth::Awake() {
  ResetTiming();
  ShowProgress(false);
}

// --- Stay and payment -----------------------------------------------------------------------------

void ExperienceBooth::Update() {
  const float deltaTime = engine::Runtime::Current().GetTime().DeltaTime();
  UpdateStay(deltaTime);
  UpdatePlayerCollect(deltaTime);
  UpdateCleanerCollect(deltaTime);
}

// tempTime is refilled when a stay ends, not when one begins, so the next first client finds the
// full 8 seconds. Clients arriving later only set isHaveClient again and do not lengthen the stay.
void ExperienceBooth::UpdateStay(float deltaTime) {
  if (!isHaveClient) return;
  tempTime -= deltaTime;
  if (tempTime > 0.0f) return;
  // Each occupied seat pays the full _moneyAtBooth: three seated clients at a price of 20 bring
  // 60. The payments run side by side as separate routines, while the garbage below does not wait
  // for them.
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
  // Resolved only after the wait, because the client can be destroyed meanwhile. The credit and
  // the dirty state then stand, and just the send-off is skipped.
  Client* payer = client.Get();
  if (payer == nullptr) co_return;
  if (Game* game = Game::instance()) game->OnClientPaid(payer);
}

// --- Garbage --------------------------------------------------------------------------------------

void ExperienceBooth::LeaveGarbage() {
  PlaceGarbage(_prefab);
  ShowProgress(true);
  isHaveClient = false;
}

// Reuses the end of a stay without its payments, and raises no TableDirty.
void ExperienceBooth::SetStatusDirty() {
  LeaveGarbage();
}

// --- Trigger --------------------------------------------------------------------------------------

void ExperienceBooth::OnTriggerEnter(engine::Collider& other) {
  if (TakeCleanerEntering(other)) return;
  if (Player* player = other.GetComponent<Player>()) {
    isInsideTrigger = true;
    _player = engine::Ref<Player>(player);
    _entered.Raise();
    return;
  }
  const Client* client = other.GetComponent<Client>();
  // A client passing through on its way elsewhere has another target and opens no stay. The cast
  // compares ITarget addresses, since ITarget is one of several bases.
  if (client != nullptr && client->СurrentTarget.Get() == static_cast<const ITarget*>(this))
    isHaveClient = true;
}

void ExperienceBooth::OnTriggerExit(engine::Collider& other) {
  if (TakeCleanerLeaving(other)) return;
  if (other.GetComponent<Player>() != nullptr) {
    // The engaged cleaner's timer keeps running when the player steps off.
    if (!_staffCleanerTemp) isInsideTrigger = false;
    // The timer keeps its value here: a player leaving after 0.7 of the 1.2 seconds needs 0.5 more
    // on return, unless a pickup resets it in between.
    _player = {};
    StopRoutine(_fillInventoryJob);
    _exited.Raise();
  }
}

// --- Cleaner --------------------------------------------------------------------------------------

void ExperienceBooth::OnStaffCleanerEnter(StaffCleaner& cleaner) {
  // Stations are matched by the distance between their first staff points, not by pointer. A
  // cleaner without a target, or a station without a staff point, is ignored.
  const ITarget* station = cleaner.СurrentTarget.Get();
  const StaffTargetPoint* theirs = station != nullptr ? FirstPoint(station->StaffTargetPoints()) : nullptr;
  const StaffTargetPoint* ours = FirstPoint(_staffPoints);
  if (theirs == nullptr || ours == nullptr ||
      engine::Vector3::Distance(ours->Position(), theirs->Position()) >= kSameStationDistance)
    return;
  EngageCleaner(cleaner);
}

void ExperienceBooth::OnStaffCleanerExit(StaffCleaner& cleaner) {
  ReleaseCleaner(cleaner);
}

void ExperienceBooth::UpdateCleanerCollect(float deltaTime) {
  if (!CleanerCollectIsDue(deltaTime)) return;
  StopRoutine(_staffFillGarbageCor);
  _staffFillGarbageCor = StartRoutine(StaffFillGarbage(_staffCleanerTemp));
  // CleanerCollectIsDue leaves the timer at its end, so without this reset the pickup would be due
  // again next frame and restart the routine.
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
    // Cleaner and stack are looked up afresh on each pass, as either may vanish between frames.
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
        // Removed before SendOn, so this booth already reports its new state when the cleaner
        // looks for the next dirty one. A destroyed piece is dropped the same way, without
        // touching the stack.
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
    // After its one attempt the loop only idles, until the stack fills, the cleaner is gone or
    // ReleaseCleaner stops the routine.
    co_await engine::WaitForNextFrame();
  }
}

}  // namespace Kestrolane

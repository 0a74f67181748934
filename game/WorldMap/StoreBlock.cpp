/*
 * Runs the income, claim and model of one store on the world map. LoadData finds the config and
 * record entry by idStore and adds the income earned while away to the banked reward; Update then
 * adds one row's income per interval until the cap. Both finish with CheckMaxReward and then
 * ShowUI, which also writes the reward back to the record in memory. A claim moves the shown
 * income into _pendingClaim, and a tween pays it out in steps, saving after each one.
 */
#include "game/WorldMap/StoreBlock.h"

#include <algorithm>
#include <limits>
#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/animation/Animator.h"
#include "game/Systems/FXName.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/UI/OfflineIncome.h"
#include "game/Util/Runtime/ZRParticleFX.h"
#include "game/WorldMap/CustomerSpawner.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kModelAnimationSeconds = 1.1f;

// Holds a Ref across the wait, so an animator destroyed in the meantime is skipped.
engine::Routine DisableAfter(engine::Ref<engine::Animator> animator, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::Animator* target = animator.Get()) target->SetEnabled(false);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

}  // namespace

StoreData* StoreBlock::storeData() const {
  PlayerRewardOffline* holder = PlayerRewardOffline::instance();
  if (holder == nullptr) return nullptr;
  auto& stores = holder->offlineRewardData.Stores;
  const auto found =
      std::find_if(stores.begin(), stores.end(), [&](const StoreData& s) { return s.id == idStore; });
  return found != stores.end() ? &*found : nullptr;
}

// Gives null until LoadData has found the config, and for a level outside the table; callers take
// that as no income and no cap.
const DataOfflineReward* StoreBlock::RowAt(int32_t level) const {
  if (_store == nullptr || level < 0 || static_cast<size_t>(level) >= _store->DataOfflineRewards.size())
    return nullptr;
  return &_store->DataOfflineRewards[static_cast<size_t>(level)];
}

void StoreBlock::InitializeStore() {
  LoadData();
  isShopInitialized = true;
}

void StoreBlock::LoadData() {
  engine::Log& log = engine::Runtime::Current().GetLog();
  PlayerRewardOffline* holder = PlayerRewardOffline::instance();
  if (holder == nullptr || !holder->offlineRewardConfig()) {
    log.Warning("offline reward data is null");
    return;
  }
  const auto& configured = holder->offlineRewardConfig()->Stores;
  const auto found = std::find_if(configured.begin(), configured.end(),
                                  [&](const Kestrolane::Store& s) { return s.id == idStore; });
  // Points into the holder's config list, so that list must stay in place for as long as this
  // block uses the row data.
  _store = found != configured.end() ? &*found : nullptr;
  StoreData* data = storeData();
  if (_store == nullptr || data == nullptr) {
    log.Warning("Store or StoreData is null by id: " + std::to_string(idStore));
    return;
  }
  // LoadData can run more than once, for example again when the store is opened, so the flag keeps
  // the listener from being added twice.
  if (engine::ui::Button* claim = btnClaim.Get(); claim != nullptr && !_claimHooked) {
    claim->OnClick.AddListener(engine::Action<>(engine::Ref<StoreBlock>(this), &StoreBlock::OnClickClaim));
    _claimHooked = true;
  }
  const OfflineRewardData& record = holder->offlineRewardData;
  isUnlock = data->isUnlock;
  currentLevel = data->levelReward;
  timeInterval = static_cast<float>(record.RewardIncrementInterval);
  int32_t income = 0;
  if (const DataOfflineReward* row = RowAt(currentLevel)) {
    income = OfflineIncome(record.LastTimeQuit, engine::Runtime::Current().Clock().Now(),
                           record.RewardIncrementInterval, *row);
  } else {
    log.Warning("StoreBlock " + std::to_string(idStore) + ": no income row at level " +
                std::to_string(currentLevel) + " of " + std::to_string(LengthArr()));
  }
  // Banked income may already be above the cap; the cap below brings it down.
  rewardOfflineStore = static_cast<int32_t>(
      std::min<int64_t>(static_cast<int64_t>(data->reward) + income, std::numeric_limits<int32_t>::max()));
  // The record's reward already includes any unpaid part of a claim. If 40 of 100 was paid, 60 is
  // loaded as shown income, and a leftover pending amount would count it twice.
  _pendingClaim = 0;
  // Capping comes before ShowUI, because ShowUI stores the amount in the record.
  CheckMaxReward();
  ShowUI();
  if (isUnlock) {
    AlreadyUnlock();
    if (CustomerSpawner* walkers = customerSpawner.Get()) walkers->Init();
  }
}

int32_t StoreBlock::GetReward() const {
  const DataOfflineReward* row = RowAt(currentLevel);
  return row != nullptr ? row->OfflineReward : 0;
}

int32_t StoreBlock::Rewardmax() const {
  const DataOfflineReward* row = RowAt(currentLevel);
  return row != nullptr ? row->MaxReward : 0;
}

int32_t StoreBlock::MoneyLevelUp() const {
  const DataOfflineReward* row = RowAt(currentLevel);
  return row != nullptr ? row->LevelUpMoney : 0;
}

int32_t StoreBlock::LengthArr() const {
  return _store != nullptr ? static_cast<int32_t>(_store->DataOfflineRewards.size()) : 0;
}

int32_t StoreBlock::Level() const {
  const StoreData* data = storeData();
  return data != nullptr ? data->levelReward : 0;
}

// Reaching the cap exactly counts as full: with a cap of 500, both 500 and 520 end as 500. isMax
// then stops Update until a claim clears it.
void StoreBlock::CheckMaxReward() {
  const DataOfflineReward* row = RowAt(currentLevel);
  if (row == nullptr || rewardOfflineStore < row->MaxReward) return;
  rewardOfflineStore = row->MaxReward;
  isMax = true;
  SetActive(imageCountTime, false);
}

void StoreBlock::ShowUI() {
  SetActive(imageUnlock, !isUnlock);
  SetActive(content, isUnlock);
  if (isUnlock) {
    if (engine::ui::Text* text = txtReward.Get()) text->SetText(std::to_string(rewardOfflineStore));
    // Only an open store writes its reward, so a locked store's entry keeps its value.
    if (StoreData* data = storeData()) data->reward = rewardOfflineStore + _pendingClaim;
  }
  // Comes last to override the visibility set above; the reward of an open store has still been
  // written.
  if (isYoureHere) {
    SetActive(imageUnlock, false);
    SetActive(content, false);
    SetActive(imgYoureHere, true);
  }
}

void StoreBlock::Update() {
  // The store played last earns nothing here while the map is shown, nor does a full or locked
  // one.
  if (!isShopInitialized || isMax || isYoureHere || !isUnlock) return;
  timer += engine::Runtime::Current().GetTime().DeltaTime();
  if (engine::ui::Image* fill = imageFill.Get())
    fill->SetFillAmount(timeInterval > 0 ? timer / timeInterval : 0.0f);
  if (timeInterval <= 0 || timer < timeInterval) return;
  if (const DataOfflineReward* row = RowAt(currentLevel))
    rewardOfflineStore = static_cast<int32_t>(std::min<int64_t>(
        static_cast<int64_t>(rewardOfflineStore) + row->OfflineReward, std::numeric_limits<int32_t>::max()));
  CheckMaxReward();
  ShowUI();
  // Restarts from zero, so one frame pays at most one step however long it was.
  timer = 0.0f;
}

void StoreBlock::OnClickClaim() {
  if (rewardOfflineStore <= 0) return;
  ManagerTransferMap* map = ManagerTransferMap::Instance();
  // Checked before anything changes, so without a map the income stays claimable and the button
  // stays active.
  if (map == nullptr) {
    engine::Runtime::Current().GetLog().Warning("StoreBlock: no world map to pay the claim into");
    return;
  }
  // Stays off until FinishClaim, because a second claim would reset _claimPaid while the first is
  // still counting.
  if (engine::ui::Button* claim = btnClaim.Get()) claim->SetInteractable(false);
  const int32_t amount = rewardOfflineStore;
  // Raised before ShowUI writes the record. Claiming 300 shows 0 with 300 pending, so the record
  // still holds 300.
  _pendingClaim += amount;
  _claimPaid = 0;
  vn::corelib::KEvent::Dispatch("TRIGGER_MONEY_FX");
  rewardOfflineStore = 0;
  ShowUI();
  if (isMax) {
    SetActive(imageCountTime, true);
    isMax = false;
  }
  SaveRecord();
  // Counts from 0 to amount, and each callback receives the running total.
  tween::ToInt([] { return 0; },
               engine::Action<int32_t>(engine::Ref<StoreBlock>(this), &StoreBlock::PayClaimStep), amount,
               kClaimDuration, this)
      .SetDelay(kClaimDelay)
      .OnComplete(engine::Action<>(engine::Ref<StoreBlock>(this), &StoreBlock::FinishClaim));
}

// Pays the difference to the last total: totals of 0, 120 and 300 pay nothing, 120 and 180, which
// add up to exactly 300. The pending amount drops before ShowUI, so the saved record falls by what
// was just paid.
void StoreBlock::PayClaimStep(int32_t paidSoFar) {
  const int32_t step = paidSoFar - _claimPaid;
  if (step <= 0) return;
  ManagerTransferMap* map = ManagerTransferMap::Instance();
  if (map == nullptr) return;  // the rest stays in the record, claimable at the next visit
  map->AddCurrencyPlayer(0, step);
  _claimPaid = paidSoFar;
  _pendingClaim -= step;
  ShowUI();
  SaveRecord();
}

void StoreBlock::FinishClaim() {
  if (engine::ui::Button* claim = btnClaim.Get()) claim->SetInteractable(true);
}

void StoreBlock::SaveRecord() {
  if (PlayerRewardOffline* holder = PlayerRewardOffline::instance()) holder->SaveData();
}

void StoreBlock::InsceaseLevel() {
  // Index of the last row, or 0 when there is no table.
  const int32_t last = std::max(LengthArr() - 1, 0);
  currentLevel = std::min(currentLevel + 1, last);
  ShowObjecUnlock(false, true);
  if (!objUnLock.empty()) {
    // ShowObjecUnlock has just set modelIndex within the list, so it can be used directly here.
    if (engine::GameObject* model = objUnLock[static_cast<size_t>(modelIndex)].Get())
      Utils::ZRParticleFX::Play(std::string(FXName::Upgrade_WorldMap), &model->GetTransform());
  }
  if (StoreData* data = storeData(); data != nullptr && data->levelReward < last) ++data->levelReward;
  // The new level is already in place, so the reward is checked against the new row's cap.
  CheckMaxReward();
  ShowUI();
  if (CustomerSpawner* walkers = customerSpawner.Get()) walkers->SetMaxCustomersForLevel(currentLevel);
}

void StoreBlock::Unclock() {
  SetActive(objLock, false);
  ShowObjecUnlock(true, false);
}

void StoreBlock::AlreadyUnlock() {
  SetActive(objLock, false);
  ShowObjecUnlock(false, false);
}

// Level 9 and up picks model 2, levels 4 to 8 model 1, and lower levels model 0. A shorter list
// falls back to its last model, so with two models level 9 shows model 1.
void StoreBlock::ShowObjecUnlock(bool confetti, bool animation) {
  if (objUnLock.empty()) return;
  int32_t index = 0;
  for (const auto& [level, model] : kModelLevels) {
    if (currentLevel >= level) {
      index = model;
      break;
    }
  }
  index = std::min(index, static_cast<int32_t>(objUnLock.size()) - 1);
  modelIndex = index;
  for (int32_t i = 0; i < index; ++i) SetActive(objUnLock[static_cast<size_t>(i)], false);
  engine::GameObject* model = objUnLock[static_cast<size_t>(index)].Get();
  if (model == nullptr) return;
  model->SetActive(true);
  // These are the levels at which a new model first appears.
  if (animation && (currentLevel == 4 || currentLevel == 9)) {
    if (auto* animator = model->GetComponent<engine::Animator>()) {
      animator->SetEnabled(true);
      StartRoutine(DisableAfter(engine::Ref<engine::Animator>(animator), kModelAnimationSeconds));
    }
  }
  if (confetti) Utils::ZRParticleFX::Play(std::string(FXName::ConffettiStore), &model->GetTransform());
}

// Names the same object and method that LoadData hooked up.
void StoreBlock::OnDestroy() {
  if (engine::ui::Button* claim = btnClaim.Get())
    claim->OnClick.RemoveListener(engine::Action<>(engine::Ref<StoreBlock>(this), &StoreBlock::OnClickClaim));
}

}  // namespace Kestrolane

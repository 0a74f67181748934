/*
 * Keeps the world map's blocks in step with the saved offline-income record. Awake registers the
 * instance and runs LoadBlocks, which marks the block of the last scene, works out the open stores
 * from preference flags, lets the blocks load themselves and saves. InitBlockNewOpen later opens
 * one more store by the same steps. Unlocks are written by list position, while a block finds its
 * own entry by id, so the blocks and the record entries must be in the same order.
 */
#include "game/WorldMap/ManagerRewardOffline.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/Systems/Constants.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/TransferMap/ManagerTransferMap.h"

namespace Kestrolane {

namespace {

struct ManagerRewardOfflineStatics {
  engine::Ref<ManagerRewardOffline> instance;
};

ManagerRewardOfflineStatics& Statics() {
  return engine::Runtime::Current().Statics<ManagerRewardOfflineStatics>();
}

// The number is appended directly to the key, so p = 2 reads the key ending in "2". A flag that
// was never stored reads as 0, which means not set.
int32_t Flag(std::string_view key, int32_t p) {
  return engine::Runtime::Current().Preferences().GetInt(std::string(key) + std::to_string(p), 0);
}

}  // namespace

ManagerRewardOffline* ManagerRewardOffline::instance() {
  return Statics().instance.Get();
}

OfflineRewardData* ManagerRewardOffline::Data() const {
  PlayerRewardOffline* holder = PlayerRewardOffline::instance();
  return holder != nullptr ? &holder->offlineRewardData : nullptr;
}

void ManagerRewardOffline::Awake() {
  // A manager that wakes while another is registered does not take its place.
  if (!Statics().instance) Statics().instance = engine::Ref<ManagerRewardOffline>(this);
  LoadBlocks();
}

void ManagerRewardOffline::OnDestroy() {
  // Only the registered manager clears the slot, so destroying a second one leaves the first
  // reachable.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void ManagerRewardOffline::LoadBlocks() {
  engine::Log& log = engine::Runtime::Current().GetLog();
  OfflineRewardData* data = Data();
  if (_blocks.empty()) {
    log.Warning("blocks store is empty");
    return;
  }
  if (data == nullptr || data->Stores.empty()) {
    log.Warning("offline reward data is null");
    return;
  }
  const engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  int32_t here = store.GetInt(Constants::SceneBeforeExitGame, 0);
  if (here < 0 || static_cast<size_t>(here) >= _blocks.size()) {
    log.Error("ManagerRewardOffline: SceneBeforeExitGame " + std::to_string(here) + " is outside the " +
              std::to_string(_blocks.size()) + " blocks; block 0 is marked");
    here = 0;
  }
  // Must be set before the blocks initialise, because their ShowUI reads it to choose what is
  // visible.
  if (StoreBlock* block = GetStoreBlock(here)) block->isYoureHere = true;

  // The first store needs no flags. The unlock goes into the record before InitializeStore, since
  // the block copies isUnlock from there while loading.
  data->Stores[0].isUnlock = true;
  if (StoreBlock* first = GetStoreBlock(0)) first->InitializeStore();
  numBlockUnlock = 1;
  // Store p decides about store p + 1, so the loop stops one short of the shorter list: 3 blocks
  // and 5 entries give p = 0 and 1. The next block is initialised even when it stays locked.
  for (size_t p = 0; p + 1 < _blocks.size() && p + 1 < data->Stores.size(); ++p) {
    const auto index = static_cast<int32_t>(p);
    if (Flag(Constants::Level, index) == 1 && Flag(Constants::alreadyTutStoreUnlock, index) == 1) {
      data->Stores[p + 1].isUnlock = true;
      ++numBlockUnlock;
    }
    if (StoreBlock* next = GetStoreBlock(index + 1)) next->InitializeStore();
  }
  if (ManagerTransferMap* map = ManagerTransferMap::Instance()) map->ShowTxtCountUnlock(numBlockUnlock);
  SaveData();
}

StoreBlock* ManagerRewardOffline::GetStoreBlock(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= _blocks.size()) return nullptr;
  return _blocks[static_cast<size_t>(index)].Get();
}

StoreData* ManagerRewardOffline::GetStoreDataById(int32_t id) const {
  OfflineRewardData* data = Data();
  if (data == nullptr) return nullptr;
  for (StoreData& entry : data->Stores)
    if (entry.id == id) return &entry;
  return nullptr;
}

std::string ManagerRewardOffline::NameStoreCondition(const StoreBlock* block) const {
  if (block == nullptr) return {};
  // Starts at 1 because the first block has none before it.
  for (size_t i = 1; i < _blocks.size(); ++i) {
    if (_blocks[i].Get() == block) {
      const StoreBlock* before = _blocks[i - 1].Get();
      return before != nullptr ? before->nameStore : std::string();
    }
  }
  return {};
}

void ManagerRewardOffline::InitBlockNewOpen(int32_t p) {
  OfflineRewardData* data = Data();
  StoreBlock* block = GetStoreBlock(p + 1);
  // p is tested by itself because p = -1 would still find block 0 and pass the block check.
  if (data == nullptr || p < 0 || static_cast<size_t>(p) + 1 >= data->Stores.size() || block == nullptr) {
    engine::Runtime::Current().GetLog().Error("ManagerRewardOffline: no store " + std::to_string(p + 1) +
                                              " to open among " + std::to_string(_blocks.size()) + " blocks");
    return;
  }
  // Comes before LoadData, which reads the flag to show the content and start the customers.
  data->Stores[static_cast<size_t>(p) + 1].isUnlock = true;
  ++numBlockUnlock;
  block->LoadData();
  block->SetShopInitialized(true);
  // LoadData has already set the level that picks the model and shown it plainly; this shows it
  // again with confetti.
  block->Unclock();
  if (ManagerTransferMap* map = ManagerTransferMap::Instance()) map->ShowTxtCountUnlock(numBlockUnlock);
  SaveData();
}

void ManagerRewardOffline::SaveData() {
  if (PlayerRewardOffline* holder = PlayerRewardOffline::instance()) holder->SaveData();
}

void ManagerRewardOffline::OnDisable() {
  SaveData();
}

void ManagerRewardOffline::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void ManagerRewardOffline::OnApplicationQuit() {
  SaveData();
}

}  // namespace Kestrolane

/*
 * Loads, upgrades and writes the offline-income record, and keeps one instance reachable across
 * scene loads. Awake claims the shared slot and then calls LoadData, which reads the saved text or
 * builds a record from the configuration; both paths end in Store. SaveData is the one method that
 * moves LastTimeQuit on an existing record.
 */
#include "game/Systems/PlayerRewardOffline.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/services/json/JsonRecord.h"
#include "game/Systems/Constants.h"
#include "game/Systems/SavedRecord.h"

namespace Kestrolane {

namespace {

// Held by the current Runtime rather than in a plain static variable, so the slot belongs to that
// runtime.
struct PlayerRewardOfflineStatics {
  engine::Ref<PlayerRewardOffline> instance;
};

PlayerRewardOfflineStatics& Statics() {
  return engine::Runtime::Current().Statics<PlayerRewardOfflineStatics>();
}

std::string NowText() {
  return engine::Runtime::Current().Clock().Now().ToGeneralText();
}

}  // namespace

PlayerRewardOffline* PlayerRewardOffline::instance() {
  return Statics().instance.Get();
}

void PlayerRewardOffline::Awake() {
  if (!Statics().instance) {
    Statics().instance = engine::Ref<PlayerRewardOffline>(this);
    engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
  } else {
    engine::Object::Destroy(GetGameObject());
  }
  LoadData();
}

void PlayerRewardOffline::OnDestroy() {
  // A later copy is destroyed as well, so the slot is cleared only by the instance that holds it.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

void PlayerRewardOffline::LoadData() {
  if (!_offlineRewardConfig) {
    engine::Runtime::Current().GetLog().Error(
        "PlayerRewardOffline: no OfflineRewardConfig; the record is not loaded");
    return;
  }
  const OfflineRewardConfig& config = *_offlineRewardConfig;
  if (auto saved =
          ReadSavedRecord<OfflineRewardData>(Constants::data_reward_offline, "PlayerRewardOffline")) {
    offlineRewardData = std::move(*saved);
    // A saved version 1 against configuration version 2 rebuilds the store list and records 2, so
    // the next load skips this step.
    if (offlineRewardData.Version < static_cast<float>(config.Version)) {
      UpdateDataForNewConfig();
      offlineRewardData.Version = static_cast<float>(config.Version);
      Store();
    }
  } else {
    offlineRewardData = OfflineRewardData{};
    for (const Kestrolane::Store& store : config.Stores)
      offlineRewardData.Stores.push_back({store.id, false, 0, 0});
    // A new record starts its absence now, so no earlier time counts as offline.
    offlineRewardData.LastTimeQuit = NowText();
    offlineRewardData.RewardIncrementInterval = config.RewardIncrementInterval;
    offlineRewardData.Version = static_cast<float>(config.Version);
    Store();
  }
  // Done on both paths, because a new or rebuilt entry starts locked; the Store that follows
  // writes the flag.
  if (!offlineRewardData.Stores.empty()) offlineRewardData.Stores[0].isUnlock = true;
  Store();
}

void PlayerRewardOffline::UpdateDataForNewConfig() {
  if (!_offlineRewardConfig) return;
  std::vector<StoreData> rebuilt;
  // The configuration decides which stores exist and in what order. With saved ids 1, 2 and
  // configured ids 2, 3, the result is 2 with its old values, then 3 locked with zeros; id 1 is
  // dropped.
  for (const Kestrolane::Store& store : _offlineRewardConfig->Stores) {
    StoreData entry{store.id, false, 0, 0};
    const auto& old = offlineRewardData.Stores;
    const auto kept =
        std::find_if(old.begin(), old.end(), [&](const StoreData& s) { return s.id == store.id; });
    if (kept != old.end()) {
      entry.isUnlock = kept->isUnlock;
      entry.levelReward = kept->levelReward;
      entry.reward = kept->reward;
    }
    rebuilt.push_back(entry);
  }
  offlineRewardData.Stores = std::move(rebuilt);
}

void PlayerRewardOffline::SaveData() {
  offlineRewardData.LastTimeQuit = NowText();
  Store();
}

void PlayerRewardOffline::Store() const {
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  store.SetString(Constants::data_reward_offline, engine::ToJsonText(offlineRewardData));
  store.Flush();
}

}  // namespace Kestrolane

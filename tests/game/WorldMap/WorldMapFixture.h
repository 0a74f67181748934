/*
 * Builds a small world map in code, so that tests of offline income and store blocks need no
 * shipped scene. Preference keys go in first, then BuildMap makes the currencies, the income
 * holder, the map coordinator, the blocks and their manager, and steps one frame. Objects whose
 * components read fields on waking are kept inactive until those fields are filled. Tests then
 * advance time with Frames and read the stored result with Saved.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/GameObject.h"
#include "engine/services/json/JsonRecord.h"
#include "game/Config/OfflineRewardConfig.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/WorldMap/ManagerRewardOffline.h"
#include "game/WorldMap/StoreBlock.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "tests/game/support/Currencies.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane::testing {

inline constexpr int64_t kT0 = 1800000000;

// `count` stores of ten levels: income 10 + level per step, cap 5 000, price 100 per level (0 at
// level 2: the gem route).
inline std::shared_ptr<OfflineRewardConfig> MapConfig(int32_t interval, int32_t count = 2) {
  // Levels count from 0: level 3 earns 13 a step and costs 400, while level 2 earns 12 and has
  // price 0.
  auto config = std::make_shared<OfflineRewardConfig>();
  config->Version = 2;
  config->RewardIncrementInterval = interval;
  for (int32_t id = 0; id < count; ++id) {
    Kestrolane::Store store;
    store.id = id;
    store.nameStore = id == 0 ? "Mini Mart" : "Corner Shop";
    for (int32_t level = 0; level < 10; ++level)
      store.DataOfflineRewards.push_back({level, 10 + level, 5000, level == 2 ? 0 : 100 * (level + 1)});
    config->Stores.push_back(store);
  }
  return config;
}

// The map scene made in code over one data folder: the currencies, the offline-income holder, the
// map coordinator and its blocks loaded by the offline-income manager.
class WorldMapIncomeTest : public GameTest {
 protected:
  // Two blocks; store 1 is open, and played last.
  void OpenMap(int32_t interval = 60) {
    // The three keys go in before BuildMap, because the map takes its state from them as it wakes.
    // The second one marks the opening of store 1 as already played.
    Store().SetInt("Level0", 1);
    Store().SetInt("alreadyTutStoreUnlock0", 1);
    Store().SetInt("SceneBeforeExitGame", 1);
    BuildMap(interval, 2);
  }

  // `count` blocks over the keys as they are. `setUp` gives the map coordinator its fields before
  // the scene wakes.
  void BuildMap(int32_t interval, int32_t count, const std::function<void(ManagerTransferMap&)>& setUp = {}) {
    // Created only when there is none yet, so an existing system object is reused.
    if (KSystem::Api() == nullptr) engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    const Currencies currencies;
    money = currencies.money;
    gem = currencies.gem;
    money->SetPersistence(sharedvars::Persistence::Currency());

    engine::GameObject& holder = engine::GameObject::Create("RewardOffline");
    // Inactive while the component is added, so it does not wake before its config is set.
    holder.SetActive(false);
    ASSERT_TRUE(SetEditorField(holder.AddComponent<PlayerRewardOffline>(), "_offlineRewardConfig",
                               std::shared_ptr<const OfflineRewardConfig>(MapConfig(interval, count))));
    holder.SetActive(true);
    engine::GameObject& mapObject = engine::GameObject::Create("Map");
    mapObject.SetActive(false);
    map = &mapObject.AddComponent<ManagerTransferMap>();
    engine::GameObject& manager = engine::GameObject::Create("Blocks");
    manager.SetActive(false);
    auto& offline = manager.AddComponent<ManagerRewardOffline>();
    blocks.clear();
    for (int32_t id = 0; id < count; ++id) {
      engine::GameObject& object = engine::GameObject::Create("Block" + std::to_string(id));
      // Blocks stand 20 units apart along x: block 0 at 0, block 1 at 20.
      object.GetTransform().SetPosition({20.0f * static_cast<float>(id), 0.0f, 0.0f});
      auto& block = object.AddComponent<StoreBlock>();
      block.idStore = id;
      block.nameStore = "Store " + std::to_string(id);
      offline._blocks.emplace_back(&block);
      blocks.push_back(&block);
    }
    if (setUp) setUp(*map);
    // The coordinator wakes before the block manager, and both wake after the blocks have their
    // ids and the manager has its list.
    mapObject.SetActive(true);
    manager.SetActive(true);
    runtime->Step(kFrame);
  }

  // Text that does not parse fails the test but still returns default data, so the caller never
  // reads an empty optional.
  OfflineRewardData Saved() {
    std::optional<OfflineRewardData> data =
        engine::FromJsonText<OfflineRewardData>(Store().GetString("data_reward_offline"), nullptr);
    EXPECT_TRUE(data.has_value());
    return data.value_or(OfflineRewardData{});
  }
  // Takes seconds, not a frame count, and rounds to the nearest whole frame.
  void Frames(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) runtime->Step(kFrame);
  }

  // These pointers are null or empty until BuildMap fills them. The components belong to their
  // game objects, so nothing here is deleted by the fixture.
  sharedvars::ScriptableInt* money = nullptr;
  sharedvars::ScriptableInt* gem = nullptr;
  ManagerTransferMap* map = nullptr;
  std::vector<StoreBlock*> blocks;
};

}  // namespace Kestrolane::testing

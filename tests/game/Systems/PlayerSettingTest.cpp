/*
 * Checks two components that load their state from the key-value store when they start: the sound
 * and vibration switches, and the offline reward record. The tests leave the component's key
 * absent or put JSON text under it, start the component, then compare its state in memory and the
 * text stored afterwards. The full strings fix the member names and their order, so a change to
 * either fails here. The virtual clock makes the saved times predictable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/time/DateTime.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/Systems/PlayerSetting.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;

class PlayerSettingTest : public testing::GameTest {};

TEST_F(PlayerSettingTest, TheFirstRunStoresBothSwitchesOnWithoutAFlush) {
  const int before = Store().FlushCount();
  PlayerSetting& setting = engine::GameObject::Create("Settings").AddComponent<PlayerSetting>();

  EXPECT_EQ(PlayerSetting::instance(), &setting);
  EXPECT_EQ(Store().GetString("player_setting_key"), R"({"Sounds":true,"Vibration":true})");
  EXPECT_EQ(Store().FlushCount(), before);

  setting.SetSound(false);
  EXPECT_EQ(Store().GetString("player_setting_key"), R"({"Sounds":false,"Vibration":true})");
}

TEST_F(PlayerSettingTest, ALaterCopyLoadsOnceAndIsDestroyedAtTheEndOfTheFrame) {
  Store().SetString("player_setting_key", R"({"Sounds":false,"Vibration":true})");
  PlayerSetting& first = engine::GameObject::Create("Settings").AddComponent<PlayerSetting>();
  // A Ref follows the object's lifetime: it tests true while the copy exists and false once the
  // frame's end has destroyed it, which a plain reference could not show.
  engine::Ref<engine::GameObject> copyObject(engine::GameObject::Create("Settings copy"));
  PlayerSetting& copy = copyObject->AddComponent<PlayerSetting>();

  EXPECT_FALSE(copy.GetSound());  // its steps ran
  EXPECT_TRUE(copy.GetVibration());
  EXPECT_TRUE(copyObject);
  StepFrames(1);
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(PlayerSetting::instance(), &first);
}

class PlayerRewardOfflineTest : public testing::GameTest {
 protected:
  // Builds one store per id, in the order given. The interval is fixed at 60, so a test can tell
  // it from a recorded one by storing another value, such as 30.
  static std::shared_ptr<OfflineRewardConfig> Config(int32_t version, std::vector<int32_t> ids) {
    auto config = std::make_shared<OfflineRewardConfig>();
    config->Version = version;
    config->RewardIncrementInterval = 60;
    for (int32_t id : ids) config->Stores.push_back({id, "Store " + std::to_string(id), {}});
    return config;
  }
  // Adds the component to an inactive object so that its creation step waits until the
  // configuration is set; activating the object then runs the load. On an active object the step
  // would come first and find no configuration.
  PlayerRewardOffline& Make(std::shared_ptr<OfflineRewardConfig> config) {
    auto& object = engine::GameObject::Create("Offline");
    object.SetActive(false);
    auto& offline = object.AddComponent<PlayerRewardOffline>();
    // The editor field, set as content would before the creation step.
    struct Setter {
      std::shared_ptr<const OfflineRewardConfig> value;
      // The field's name is ignored, so each visited field of this type gets the configuration.
      void operator()(std::string_view, std::shared_ptr<const OfflineRewardConfig>& field) { field = value; }
    } setter{std::move(config)};
    offline.VisitFields(setter);
    object.SetActive(true);
    return offline;
  }
  std::string Now() { return runtime->Clock().Now().ToGeneralText(); }
};

TEST_F(PlayerRewardOfflineTest, ANewRecordOpensTheFirstStore) {
  PlayerRewardOffline& offline = Make(Config(1, {5, 7}));
  const OfflineRewardData& data = offline.offlineRewardData;
  ASSERT_EQ(data.Stores.size(), 2u);
  EXPECT_TRUE(data.Stores[0].isUnlock);
  EXPECT_FALSE(data.Stores[1].isUnlock);
  EXPECT_EQ(data.LastTimeQuit, Now());
  EXPECT_EQ(
      Store().GetString("data_reward_offline"),
      R"({"Stores":[{"id":5,"isUnlock":true,"levelReward":0,"reward":0},{"id":7,"isUnlock":false,"levelReward":0,"reward":0}],"LastTimeQuit":")" +
          Now() + R"(","RewardIncrementInterval":60,"Version":1})");
}

TEST_F(PlayerRewardOfflineTest, ANewerConfigurationRebuildsTheStoresKeepingThoseThatStay) {
  const std::string quit = engine::DateTime::FromCivil(2023, 12, 31, 22, 0, 0)->ToGeneralText();
  Store().SetString("data_reward_offline",
                    R"({"Stores":[{"id":5,"isUnlock":true,"levelReward":2,"reward":40},)"
                    R"({"id":7,"isUnlock":true,"levelReward":3,"reward":90}],"LastTimeQuit":")" +
                        quit + R"(","RewardIncrementInterval":30,"Version":1})");
  // The recorded version is 1 and the configuration's is 2, so the list is rebuilt from ids 7 and
  // 9: store 5 is dropped, 7 moves to the front with its level 3 and reward 90, and 9 starts
  // locked with no reward.
  PlayerRewardOffline& offline = Make(Config(2, {7, 9}));
  const OfflineRewardData& data = offline.offlineRewardData;

  ASSERT_EQ(data.Stores.size(), 2u);
  EXPECT_EQ(data.Stores[0].id, 7);
  EXPECT_TRUE(data.Stores[0].isUnlock);
  EXPECT_EQ(data.Stores[0].levelReward, 3);
  EXPECT_EQ(data.Stores[0].reward, 90);
  EXPECT_EQ(data.Stores[1].id, 9);
  EXPECT_FALSE(data.Stores[1].isUnlock);
  EXPECT_EQ(data.Stores[1].reward, 0);
  EXPECT_EQ(data.Version, 2.0f);
  // The interval stays at the recorded 30 although the new configuration says 60.
  EXPECT_EQ(data.RewardIncrementInterval, 30);
  // Two hours before the virtual clock's start: the load keeps it, so the time away counts.
  EXPECT_EQ(data.LastTimeQuit, quit);
  EXPECT_THAT(Store().GetString("data_reward_offline"), ::testing::HasSubstr(quit));

  offline.SaveData();
  // An explicit save, unlike the load, puts the current time over the old quit time.
  EXPECT_EQ(offline.offlineRewardData.LastTimeQuit, Now());
  EXPECT_TRUE(engine::DateTime::ParseGeneral(offline.offlineRewardData.LastTimeQuit).has_value());
}

}  // namespace
}  // namespace Kestrolane

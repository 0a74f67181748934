/*
 * Follows a store's offline income from banking to claiming, and checks its levels and the lookup
 * of neighbouring blocks. Time comes from a controllable wall clock, and a restart stands for
 * closing the game: what was flushed to the store survives and the map is opened again from it. To
 * set up a case, the tests read the saved record, change it, write it back and restart. OpenMap
 * has to follow each Restart before the blocks are read.
 */
#include "game/WorldMap/StoreBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/json/JsonRecord.h"
#include "game/WorldMap/ManagerRewardOffline.h"
#include "tests/game/WorldMap/WorldMapFixture.h"

namespace Kestrolane {
namespace {

using testing::kT0;
using testing::WorldMapIncomeTest;

TEST_F(WorldMapIncomeTest, IncomeBanksAcrossRestartsByTheWallClockAndTheStorePlayedLastNeverTicks) {
  UseWallClock(kT0);
  OpenMap();
  ASSERT_TRUE(blocks[1]->isUnlock);
  EXPECT_EQ(ManagerRewardOffline::instance()->NumBlockUnlock(), 2);

  // The rewards build up from row to row at 10 per full 60 s. 3725 s hold 62 steps, so 620.
  // Setting the clock back adds nothing but renews the stamp, so going forward again counts 7200
  // s, or 120 steps, and gives 1820. The unreadable stamp adds nothing, and the one-hour offset
  // adds 60 steps, ending at 2420.
  struct Step {
    const char* name;
    int64_t clock;      // UTC seconds at the restart
    int32_t offset;     // local offset from UTC
    const char* stamp;  // replaces the saved stamp before the restart, when set
    int32_t reward;     // block 0 after the restart
  };
  // Each load saves the record, which restarts the offline clock.
  for (const Step& s : std::vector<Step>{
           {"3 725 s later: 62 steps of 10", kT0 + 3725, 0, nullptr, 620},
           {"the clock set back 2 h", kT0 + 3725 - 7200, 0, nullptr, 620},
           {"forward again: the gap counts", kT0 + 3725, 0, nullptr, 620 + 1200},
           {"an unreadable stamp counts as now", kT0 + 9000, 0, "not a date", 1820},
           {"a +1 h offset moves the local time", kT0 + 9000, 3600, nullptr, 1820 + 600},
       }) {
    SCOPED_TRACE(s.name);
    if (s.stamp != nullptr) {
      OfflineRewardData data = Saved();
      data.LastTimeQuit = s.stamp;
      // Written and flushed before the restart, since the next load reads the record from the
      // store.
      Store().SetString("data_reward_offline", engine::ToJsonText(data));
      Store().Flush();
    }
    *wallClockSeconds = s.clock;
    wallClockOffsetSeconds = s.offset;
    Restart();
    OpenMap();
    EXPECT_EQ(blocks[0]->RewardOfflineStore(), s.reward);
    // The amount must be in the saved record too, not only on the block, or another restart would
    // lose it.
    EXPECT_EQ(Saved().Stores[0].reward, s.reward) << "banked in the record";
    EXPECT_EQ(blocks[1]->RewardOfflineStore(), s.reward) << "the store played last banks as well";
  }

  // While the map is shown block 0 ticks once a minute; the store played last does not.
  Frames(120.0f);
  // Two minutes on the map add two steps of 10 to the 2420 from the last row.
  EXPECT_EQ(blocks[0]->RewardOfflineStore(), 2420 + 20);
  EXPECT_EQ(blocks[1]->RewardOfflineStore(), 2420);

  // An interval of 0 never ticks, offline or on the map.
  OfflineRewardData data = Saved();
  data.RewardIncrementInterval = 0;
  Store().SetString("data_reward_offline", engine::ToJsonText(data));
  Store().Flush();
  *wallClockSeconds += 3725;
  Restart();
  OpenMap();
  // Read after the restart, so the comparison covers just the two minutes spent on the map.
  const int32_t before = blocks[0]->RewardOfflineStore();
  Frames(120.0f);
  EXPECT_EQ(blocks[0]->RewardOfflineStore(), before);
}

TEST_F(WorldMapIncomeTest, AClaimKilledAtAnyFrameNeitherLosesNorRepeatsMoney) {
  UseWallClock(kT0);
  // One count-up lasts 1.3 s: kill it before it starts, during it and after it.
  for (int frames = 0; frames <= 90; frames += 5) {
    SCOPED_TRACE("killed after " + std::to_string(frames) + " frames");
    // Each round starts from an empty record, so money from the round before cannot hide a loss or
    // a repeat.
    Store().DeleteAll();
    Store().Flush();
    Restart();
    OpenMap(100000);
    OfflineRewardData data = Saved();
    // Puts a known reward into the record; the restart below makes the block load it.
    data.Stores[0].reward = 1000;
    Store().SetString("data_reward_offline", engine::ToJsonText(data));
    Store().Flush();
    Restart();
    OpenMap(100000);
    ASSERT_EQ(blocks[0]->RewardOfflineStore(), 1000);
    blocks[0]->OnClickClaim();
    EXPECT_EQ(blocks[0]->RewardOfflineStore(), 0) << "shown as 0 at once";
    blocks[0]->OnClickClaim();  // a second tap during the count-up does nothing
    for (int i = 0; i < frames; ++i) runtime->Step(testing::kFrame);
    Restart();  // killed: nothing more is written
    OpenMap(100000);
    // The rule a claim has to keep whenever it is cut off: paid money and waiting reward add up to
    // 1000. A smaller sum means money was lost, a larger one that it was paid twice.
    EXPECT_EQ(money->Value() + blocks[0]->RewardOfflineStore(), 1000);
    // A reward still waiting means the killed claim had not been paid, so it is claimed again; 1.5
    // s outlast the count-up of 1.3 s.
    if (blocks[0]->RewardOfflineStore() > 0) {
      blocks[0]->OnClickClaim();
      Frames(1.5f);
    }
    // Either way the player ends with exactly 1000 and the record holds no reward that could be
    // claimed again.
    EXPECT_EQ(money->Value(), 1000);
    EXPECT_EQ(Saved().Stores[0].reward, 0);
  }
}

TEST_F(WorldMapIncomeTest, AClaimPaysTheWholeAmountBetweenOneAndOnePointThreeSecondsAfterTheTap) {
  UseWallClock(kT0);
  OpenMap(100000);
  OfflineRewardData data = Saved();
  data.Stores[0].reward = 1000;
  Store().SetString("data_reward_offline", engine::ToJsonText(data));
  Store().Flush();
  Restart();
  OpenMap(100000);
  blocks[0]->OnClickClaim();
  // The money stays at 0 for the first second, is part of the way at 1.15 s and complete at 1.35
  // s.
  Frames(1.0f);
  EXPECT_EQ(money->Value(), 0);
  Frames(0.15f);
  EXPECT_GT(money->Value(), 0);
  EXPECT_LT(money->Value(), 1000);
  Frames(0.2f);
  EXPECT_EQ(money->Value(), 1000);
}

TEST_F(WorldMapIncomeTest, LevelUpsSwapTheModelAtLevelsFourAndNine) {
  UseWallClock(kT0);
  OpenMap();
  StoreBlock& block = *blocks[0];
  std::vector<engine::GameObject*> models;
  for (int i = 0; i < 3; ++i) {
    models.push_back(&engine::GameObject::Create("Model" + std::to_string(i)));
    // The index is the model stage: 0 up to level 3, 1 for levels 4 to 8, and 2 at level 9.
    block.objUnLock.emplace_back(models.back());
  }
  for (int32_t level = 1; level <= 10; ++level) {
    block.InsceaseLevel();
    // Level 9 is the highest, so the tenth call must change nothing.
    const int32_t expected = std::min(level, 9);
    EXPECT_EQ(block.CurrentLevel(), expected);
    EXPECT_EQ(block.Level(), expected);
    const int shown = expected >= 9 ? 2 : expected >= 4 ? 1 : 0;
    EXPECT_TRUE(models[static_cast<size_t>(shown)]->ActiveSelf()) << "level " << level;
    // The models of earlier stages must be hidden, or they would overlap the new one.
    for (int lower = 0; lower < shown; ++lower)
      EXPECT_FALSE(models[static_cast<size_t>(lower)]->ActiveSelf()) << "level " << level;
  }
  // The reward at the top level, reached after nine of the ten calls.
  EXPECT_EQ(block.GetReward(), 19);
}

TEST_F(WorldMapIncomeTest, TheBlockBeforeNamesTheCondition) {
  UseWallClock(kT0);
  OpenMap();
  for (auto* block : blocks) block->nameStore = "Store " + std::to_string(block->idStore);
  ManagerRewardOffline& offline = *ManagerRewardOffline::instance();
  // A block's condition is the name of the block before it. The first block has none before it, so
  // it gets an empty text, as does a null block.
  EXPECT_EQ(offline.NameStoreCondition(blocks[1]), "Store 0");
  EXPECT_EQ(offline.NameStoreCondition(blocks[0]), "");
  EXPECT_EQ(offline.NameStoreCondition(nullptr), "");
  // Ids that do not exist give null, for blocks as well as for saved store data.
  EXPECT_EQ(offline.GetStoreBlock(2), nullptr);
  EXPECT_EQ(offline.GetStoreDataById(1)->id, 1);
  EXPECT_EQ(offline.GetStoreDataById(7), nullptr);
}

}  // namespace
}  // namespace Kestrolane

/*
 * Checks the head-up display: its money and time texts, the buttons it shows from stored flags,
 * and the offline income it works out at start. The display fixture activates a wired display,
 * which reads its flags at that point, so they must be stored before MakeDisplay. The offline
 * fixture builds on it: Run stores a record with a quit stamp, restarts, sets up the income
 * component and the coordinator ahead of the display, then steps a frame and gathers the result
 * for the test to compare.
 */
#include "game/UI/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/GameObject.h"
#include "engine/services/json/JsonRecord.h"
#include "engine/ui/RectTransform.h"
#include "game/Manual/ButtonTutorialType.h"
#include "game/Systems/Game.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/UI/AmountView.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::HasSubstr;

// The unit is picked before rounding, which is why 999999 reads 1000.0K and not 1.0M. Values under
// 1000, such as -5, are printed plain, and the largest int32 still fits as 2.1B. Both formatters
// must give the same text.
TEST(UIManagerFormatTest, FormatMoneyRows) {
  const std::pair<int32_t, const char*> rows[] = {
      {-5, "-5"},          {0, "0"},          {999, "999"},         {1000, "1.0K"}, {1500, "1.5K"},
      {999999, "1000.0K"}, {1000000, "1.0M"}, {2147483647, "2.1B"},
  };
  for (const auto& [value, text] : rows) {
    EXPECT_EQ(UIManager::FormatMoney(value), text) << value;
    EXPECT_EQ(AmountView::FormatMoney(value), text) << value;
  }
}

// Seconds are cut, not rounded: 125.7 is 2 minutes and 5.7 seconds, shown as 05. NaN and infinity
// need their own handling, since converting them to an integer is undefined in C++.
TEST(UIManagerFormatTest, DeliveryCountdownRows) {
  const std::pair<float, const char*> rows[] = {
      {125.7f, "2m:05s"},
      {59.9f, "0m:59s"},
      {0.0f, "0m:00s"},
      {-3.0f, "0m:00s"},
      {std::numeric_limits<float>::quiet_NaN(), "0m:00s"},
      {std::numeric_limits<float>::infinity(), "0m:00s"},
  };
  for (const auto& [time, text] : rows) EXPECT_EQ(UIManager::FormatTimeDelivery(time), text) << time;
}

// A store display made in code: its objects are made inactive, wired, then switched on, as a scene
// load does.
class HudDisplayTest : public testing::GameTest {
 protected:
  engine::GameObject& Object(const std::string& name, bool active = true) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(active);
    return object;
  }

  // Some objects start in the state opposite to the expected one, so a test can see the display
  // act: the delivery button starts active and must be hidden, the door starts inactive and must
  // be switched on.
  UIManager& MakeDisplay(bool isShowBtnQuest = true, bool isHideBtnStoreMap = false) {
    auto& root = Object("UI", false);
    UIManager& display = root.AddComponent<UIManager>();
    display.BtnStoreMap = engine::Ref<engine::GameObject>(Object("BtnStoreMap"));
    display.BtnStoreMap->AddComponent<engine::ui::RectTransform>();
    display.BtnQuest = engine::Ref<engine::GameObject>(Object("BtnQuest"));
    display.BtnQuest->AddComponent<engine::ui::RectTransform>();
    display.WalletView = engine::Ref<engine::GameObject>(Object("WalletView"));
    display.DiamondView = engine::Ref<engine::GameObject>(Object("DiamondView"));
    display.frameCountQuestComplete = engine::Ref<engine::GameObject>(Object("Badge"));
    display.btnStatusDelivery = engine::Ref<engine::GameObject>(Object("BtnStatusDelivery"));
    display.txtStatusDelivery =
        engine::Ref<engine::ui::Text>(&display.btnStatusDelivery->AddComponent<engine::ui::Text>());
    display._animDoor = engine::Ref<engine::GameObject>(Object("Door", false));
    display.frameOfflineReward = engine::Ref<engine::GameObject>(Object("FrameOffline", false));
    display.txtOfflineReward =
        engine::Ref<engine::ui::Text>(&display.frameOfflineReward->AddComponent<engine::ui::Text>());
    display.screenSystemLoading = engine::Ref<engine::GameObject>(Object("Loading", false));
    display.isShowBtnQuest = isShowBtnQuest;
    display.isHideBtnStoreMap = isHideBtnStoreMap;
    root.SetActive(true);
    return display;
  }
};

// The map and quest buttons need both their stored flag and their scene switch, while the wallet
// flag drives the wallet and diamond views together. Row order matters, because stored values can
// outlive a restart: the last row of each key stores 0, which keeps that button off in the rows
// after it.
TEST_F(HudDisplayTest, ButtonsFollowTheirStoredFlagsAndSceneSwitches) {
  struct Row {
    const char* key;
    int32_t stored;
    bool sceneSwitch;  // isShowBtnQuest for the quest button, !isHideBtnStoreMap for the map button
    bool mapShown, questShown, walletShown;
  };
  const Row rows[] = {
      {"ShowButtonStore", 1, true, true, false, false},  {"ShowButtonStore", 1, false, false, false, false},
      {"ShowButtonStore", 0, true, false, false, false}, {"ShowBtnQuest", 1, true, false, true, false},
      {"ShowBtnQuest", 1, false, false, false, false},   {"ShowBtnQuest", 0, true, false, false, false},
      {"ShowWalletView", 1, true, false, false, true},   {"ShowWalletView", 0, true, false, false, false},
  };
  for (const Row& row : rows) {
    Restart();
    Store().SetInt(row.key, row.stored);
    const bool questKey = std::string(row.key) == "ShowBtnQuest";
    // The switch under test is passed on directly for the quest button and inverted for the map
    // button, whose field hides rather than shows.
    UIManager& display = MakeDisplay(questKey ? row.sceneSwitch : true, questKey ? false : !row.sceneSwitch);
    const std::string what =
        std::string(row.key) + "=" + std::to_string(row.stored) + (row.sceneSwitch ? " on" : " off");
    EXPECT_EQ(display.BtnStoreMap->ActiveSelf(), row.mapShown) << what;
    EXPECT_EQ(display.BtnQuest->ActiveSelf(), row.questShown) << what;
    EXPECT_EQ(display.WalletView->ActiveSelf(), row.walletShown) << what;
    EXPECT_EQ(display.DiamondView->ActiveSelf(), row.walletShown) << what;
    EXPECT_FALSE(display.btnStatusDelivery->ActiveSelf()) << what;
    EXPECT_TRUE(display._animDoor->ActiveSelf()) << what;
  }
}

// No frame is stepped between these calls, so each has to act at once. The badge follows the count
// in both directions: shown at 1, hidden again at 0.
TEST_F(HudDisplayTest, BadgeDeliveryAndLoadingOverlay) {
  UIManager& display = MakeDisplay();
  EXPECT_EQ(UIManager::Instance(), &display);
  display.UpdateButtonCountText(0);
  EXPECT_FALSE(display.frameCountQuestComplete->ActiveSelf());
  display.UpdateButtonCountText(1);
  EXPECT_TRUE(display.frameCountQuestComplete->ActiveSelf());
  display.UpdateButtonCountText(0);
  EXPECT_FALSE(display.frameCountQuestComplete->ActiveSelf());

  display.ShowBtnStatusDelivery(true);
  EXPECT_TRUE(display.btnStatusDelivery->ActiveSelf());
  display.DisplayTimeDelivery(125.7f);
  EXPECT_EQ(display.txtStatusDelivery->GetText(), "2m:05s");

  display.ShowSystemLoading();
  EXPECT_TRUE(display.screenSystemLoading->ActiveSelf());
  display.HideSystemLoading();
  EXPECT_FALSE(display.screenSystemLoading->ActiveSelf());
}

// A frame is stepped after Destroy before the instance is looked up. The next display must then be
// able to take its place, as when another scene loads.
TEST_F(HudDisplayTest, AnUnloadedDisplayNoLongerCounts) {
  UIManager& display = MakeDisplay();
  engine::Object::Destroy(&display.GetGameObject());
  StepFrames(1);
  EXPECT_EQ(UIManager::Instance(), nullptr);
  UIManager& next = MakeDisplay();
  EXPECT_EQ(UIManager::Instance(), &next);
}

TEST_F(HudDisplayTest, HandHintOnlyWithItsFlagUnsetAndTheButtonActiveInTheHierarchy) {
  std::vector<int32_t> raised;
  engine::Action<ButtonTutorialType, engine::Ref<engine::ui::RectTransform>> handler =
      [&](ButtonTutorialType type, engine::Ref<engine::ui::RectTransform> rect) {
        EXPECT_TRUE(rect);
        raised.push_back(static_cast<int32_t>(type));
      };
  // The handler refers to a local of this test, so it is kept in a variable that RemoveListener
  // can be given before that local goes out of scope.
  vn::corelib::KEvent::AddListener("SHOW_BUTTON_TUTORIAL", handler);
  Store().SetInt("ShowButtonStore", 1);
  Store().SetInt("ShowBtnQuest", 1);
  UIManager& display = MakeDisplay();

  display.CheckShowTutorialMap();
  display.CheckShowTutorialDailyQuest();
  EXPECT_EQ(raised, (std::vector<int32_t>{0, 2}));

  raised.clear();
  // A stored 1 silences the map hint. The quest hint's flag stays unset, so the inactive parent
  // alone has to stop that one.
  Store().SetInt("ShowTutorialMap", 1);
  display.CheckShowTutorialMap();
  // The quest button is active itself but under an inactive parent.
  auto& parent = Object("Hidden", false);
  display.BtnQuest->GetTransform().SetParent(&parent.GetTransform());
  display.CheckShowTutorialDailyQuest();
  EXPECT_TRUE(raised.empty());
  vn::corelib::KEvent::RemoveListener("SHOW_BUTTON_TUTORIAL", handler);
}

// Offline income at start: the record, the configuration with stores 0..2 (rate 10 per 60 s, cap
// 500), a coordinator for the store lookup and the display, started on the fixed wall clock.
class HudOfflineIncomeTest : public HudDisplayTest {
 protected:
  static constexpr int64_t kNow = 1800000000;

  struct Outcome {
    int32_t own = 0;
    bool stampRenewed = false;
    bool frameShown = false;
    std::string frameText;
    OfflineRewardData data;
  };

  // Starts a store scene `current` with a record whose stamp is `secondsAway` before now (local).
  Outcome Run(int64_t secondsAway, OfflineRewardData data, int32_t current = 0, int32_t offsetSeconds = 0,
              int32_t maxReward = 500) {
    wallClockOffsetSeconds = 0;
    UseWallClock(kNow);
    const std::string stamp =
        data.LastTimeQuit.empty()
            ? runtime->Clock().Now().AddSeconds(-static_cast<double>(secondsAway)).ToGeneralText()
            : data.LastTimeQuit;
    data.LastTimeQuit = stamp;
    data.Version = 1.0f;
    Store().SetString("data_reward_offline", engine::ToJsonText(data));
    Store().SetInt("SceneBeforeExitGame", current);
    // Flushed before the restart so that the next run finds the record in the store.
    Store().Flush();
    wallClockOffsetSeconds = offsetSeconds;
    Restart();

    auto config = std::make_shared<OfflineRewardConfig>();
    config->Version = 1;
    config->RewardIncrementInterval = data.RewardIncrementInterval;
    // Each store has a single level row, so level 0 is the only one its table covers.
    for (int32_t id = 0; id < 3; ++id) config->Stores.push_back({id, "Store", {{0, 10, maxReward, 100}}});
    auto& offlineObject = Object("Offline", false);
    auto& offline = offlineObject.AddComponent<PlayerRewardOffline>();
    // The configuration is set while the object is inactive, so the component already has it when
    // it is switched on.
    EXPECT_TRUE(testing::SetEditorField(offline, "_offlineRewardConfig",
                                        std::shared_ptr<const OfflineRewardConfig>(config)));
    offlineObject.SetActive(true);
    auto& gameObject = Object("Game", false);
    Game& game = gameObject.AddComponent<Game>();
    game.sceneId = current;
    gameObject.SetActive(true);
    UIManager& display = MakeDisplay();

    Outcome outcome;
    // Own income is asked for before the first frame, so it counts from the stamp stored above.
    // The record is copied after that frame, when any renewal has been made.
    outcome.own = display.GetRewardOffline(offline.offlineRewardData, current);
    StepFrames(1);
    outcome.data = offline.offlineRewardData;
    outcome.stampRenewed = outcome.data.LastTimeQuit != stamp;
    outcome.frameShown = display.frameOfflineReward->ActiveSelf();
    outcome.frameText = display.txtOfflineReward->GetText();
    // What was stored is what the record holds.
    EXPECT_EQ(Store().GetString("data_reward_offline"), engine::ToJsonText(outcome.data));
    return outcome;
  }

  // Leaves the stamp empty so that Run derives it from secondsAway. A store entry gives the id,
  // whether it is open, its reward level and the income banked so far.
  static OfflineRewardData Record(int32_t interval, std::vector<StoreData> stores = {{0, true, 0, 0}}) {
    OfflineRewardData data;
    data.Stores = std::move(stores);
    data.RewardIncrementInterval = interval;
    return data;
  }
};

// Whole intervals pay: 185 s holds three of 60 s, and 3 * 10 = 30. 6000 s would make 1000, cut to
// the cap of 500. An interval of 0 must not be divided by, and a stamp in the future earns
// nothing.
TEST_F(HudOfflineIncomeTest, IncomeOfThisStoreByTimeAway) {
  struct Row {
    const char* what;
    int64_t secondsAway;
    int32_t interval;
    int32_t expected;
  };
  const Row rows[] = {
      {"185 s", 185, 60, 30},
      {"6000 s, capped", 6000, 60, 500},
      {"interval 0", 6000, 0, 0},
      {"clock set back 1 h", -3600, 60, 0},
  };
  for (const Row& row : rows) {
    const Outcome outcome = Run(row.secondsAway, Record(row.interval));
    EXPECT_EQ(outcome.own, row.expected) << row.what;
    // The stamp is renewed only along with income. It becomes the present time, so the 5 s left
    // over from 185 s are not carried on.
    EXPECT_EQ(outcome.stampRenewed, row.expected > 0) << row.what;
    if (outcome.stampRenewed) {
      EXPECT_EQ(outcome.data.LastTimeQuit, runtime->Clock().Now().ToGeneralText()) << row.what;
    }
  }
}

TEST_F(HudOfflineIncomeTest, UnreadableAndAncientStamps) {
  OfflineRewardData unreadable = Record(60);
  unreadable.LastTimeQuit = "not a time";
  EXPECT_EQ(Run(0, unreadable).own, 0);

  OfflineRewardData ancient = Record(60);
  ancient.LastTimeQuit = engine::DateTime::FromCivil(1, 1, 1)->ToGeneralText();
  const Outcome outcome = Run(0, ancient);
  EXPECT_EQ(outcome.own, 500);
  EXPECT_TRUE(outcome.stampRenewed);
}

// At level 0 these 6000 s would earn the cap. Level 3 has no row, so an error is logged, nothing
// is paid and the stamp stays as it was.
TEST_F(HudOfflineIncomeTest, ALevelPastItsTableIsAnErrorAndEarnsNothing) {
  const Outcome outcome = Run(6000, Record(60, {{0, true, 3, 0}}));
  EXPECT_EQ(outcome.own, 0);
  EXPECT_FALSE(outcome.stampRenewed);
  EXPECT_THAT(Messages(engine::LogLevel::Error), ::testing::Contains(HasSubstr("levelReward 3 of store 0")));
}

TEST_F(HudOfflineIncomeTest, AnHourAheadOfTheStampsZoneCountsAnHourMore) {
  // The stamp is local text: moving to a zone one hour ahead adds an hour away.
  EXPECT_EQ(Run(185, Record(60), 0, 3600, 100000).own, (185 + 3600) / 60 * 10);
}

// Store 1 is open and adds 30 for the same 185 s to its 300; store 2 is closed and keeps 40. The
// frame shows 330 + 40 = 370, so a closed store's banked income still counts. The current store's
// 30 is returned, not banked. Banking has to come first, because a renewed stamp wipes out the
// time away it is worked out from.
TEST_F(HudOfflineIncomeTest, OtherOpenStoresBankTheirIncomeBeforeTheStampIsRenewed) {
  const Outcome outcome = Run(185, Record(60, {{0, true, 0, 0}, {1, true, 0, 300}, {2, false, 0, 40}}));
  EXPECT_EQ(outcome.own, 30);
  ASSERT_EQ(outcome.data.Stores.size(), 3u);
  EXPECT_EQ(outcome.data.Stores[0].reward, 0);
  EXPECT_EQ(outcome.data.Stores[1].reward, 330);
  EXPECT_EQ(outcome.data.Stores[2].reward, 40);
  EXPECT_TRUE(outcome.frameShown);
  EXPECT_EQ(outcome.frameText, "370");
}

// With the clock set back the current store earns nothing, so store 1 stays at 300 and the stamp
// is kept. The frame still appears, since it shows what is banked and not what was just earned.
TEST_F(HudOfflineIncomeTest, WithoutOwnIncomeNothingIsBankedAndTheOthersStillShow) {
  const Outcome back = Run(-3600, Record(60, {{0, true, 0, 0}, {1, true, 0, 300}}));
  EXPECT_FALSE(back.stampRenewed);
  EXPECT_EQ(back.data.Stores[1].reward, 300);
  EXPECT_TRUE(back.frameShown);
  EXPECT_EQ(back.frameText, "300");

  // The other stores' sum leaves out the current one: 0 hides the frame even with own income.
  const Outcome none = Run(185, Record(60, {{0, true, 0, 900}, {1, false, 0, 0}}), 0);
  // The 900 banked on store 0 is not part of its own income, which is the 30 for the time away.
  EXPECT_EQ(none.own, 30);
  EXPECT_FALSE(none.frameShown);
}

}  // namespace
}  // namespace Kestrolane

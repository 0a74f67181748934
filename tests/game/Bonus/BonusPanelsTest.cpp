/*
 * Covers the bonus purchase panel and the two countdowns, for the speed boost and the hired
 * cleaner, together with what they leave in the save record. The fixture sets up a store with a
 * save system and a coordinator, then each test builds its panels in code and steps frames, 64 to
 * the second. Countdown state is checked in three places: the widgets, the save system's data and
 * the record read back from storage. The last test starts both countdowns through the display that
 * owns the references to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Bonus/BonusCountDown.h"
#include "game/Bonus/PanelBonus.h"
#include "game/Config/GameConfig.h"
#include "game/Config/SetupStartGameConfig.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/SavedRecord.h"
#include "game/UI/UIManager.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

// With the clock fixed, a stored expiry can be compared exactly, as in kNow + 10 for a boost of 10
// s.
constexpr int64_t kNow = 1'800'000'000;

// Fractions are dropped, so 75.5 s reads 01:15. Whole hours are dropped too: 3700 s is 61 min 40 s
// and reads 01:40. A value just below zero reads as zero.
TEST(BonusCountDownFormatTest, MinutesAndSecondsParts) {
  const std::pair<float, const char*> rows[] = {
      {75.5f, "01:15"}, {9.0f, "00:09"}, {3700.0f, "01:40"}, {0.0f, "00:00"}, {-0.2f, "00:00"},
  };
  for (const auto& [seconds, text] : rows) EXPECT_EQ(BonusCountDown::FormatTime(seconds), text) << seconds;
}

// Store 1 with its save record and coordinator (cleaner time 60 s), on a fixed wall clock.
class BonusPanelsTest : public testing::PlayerFigureTest {
 protected:
  BonusPanelsTest() { StartStore(); }

  void StartStore() {
    UseWallClock(kNow);
    InstallPlayerVariables();
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 1}, {1, 2}};
    save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save->LevelGame = 1;
    save->SetupStartGameConfig = setup;
    // Called after the level and the setup config are assigned, so that it runs with both in
    // place.
    save->Initialize();
    auto config = std::make_shared<GameConfig>();
    config->timeHireStaffCleaner = 60.0f;
    auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
    game.GameConfig = config;
    game.sceneId = 1;
  }

  // Builds a countdown with its text and fill image on one object, inactive until the references
  // are set. The length is what a full bar stands for, not the time left, which a test sets
  // separately.
  template <class T>
  T& MakeCountDown(float length) {
    auto& object = engine::GameObject::Create("CountDown");
    object.SetActive(false);
    T& countDown = object.AddComponent<T>();
    countDown._timeCountDown = length;
    countDown.timeText = engine::Ref<engine::ui::Text>(&object.AddComponent<engine::ui::Text>());
    countDown.imageFill = engine::Ref<engine::ui::Image>(&object.AddComponent<engine::ui::Image>());
    object.SetActive(true);
    return countDown;
  }

  // The boost slots of store 1 as the stored record has them.
  PlayerData Stored() { return ReadSavedRecord<PlayerData>("data_key", "test").value_or(PlayerData{}); }

  SaveSystem* save = nullptr;
};

// Runs the same panel twice against a price of 5. With 5 gems the click leaves 0, grants once and
// closes the panel; with 4 it leaves 4, grants nothing and the panel stays open.
TEST_F(BonusPanelsTest, GemsEqualToThePricePayAndTooFewGreyTheButtonAndChangeNothing) {
  for (const int32_t gems : {5, 4}) {
    SCOPED_TRACE(gems);
    gem->SetValue(gems);
    auto& object = engine::GameObject::Create("PanelBonusMoney");
    object.SetActive(false);
    PanelBonus& panel = object.AddComponent<PanelBonus>();
    auto& diamond = engine::GameObject::Create("BtnDiamond").AddComponent<engine::ui::Button>();
    panel._btnDiamond = engine::Ref<engine::ui::Button>(&diamond);
    panel.btnEffect = engine::Ref<engine::ui::GreyscaleEffect>(
        &diamond.GetGameObject().AddComponent<engine::ui::GreyscaleEffect>());
    panel._priceDiamond = 5;
    int granted = 0;
    panel.ShowUI([&granted] { ++granted; });
    const bool affordable = gems == 5;
    EXPECT_EQ(diamond.Enabled(), affordable);
    EXPECT_EQ(panel.btnEffect->EffectMode(), affordable ? engine::ui::GreyscaleEffect::Mode::None
                                                        : engine::ui::GreyscaleEffect::Mode::Grayscale);
    // Invoked on the event itself, even when the button is disabled, so a greyed button must not
    // charge or grant by this path either.
    diamond.OnClick.Invoke();
    EXPECT_EQ(gem->Value(), affordable ? 0 : 4);
    EXPECT_EQ(granted, affordable ? 1 : 0);
    EXPECT_EQ(object.ActiveSelf(), !affordable);
    // Without the ad glue a watched-ad request grants nothing and the panel stays.
    panel.ClickBtnAdsReward();
    EXPECT_EQ(granted, affordable ? 1 : 0);
  }
}

TEST_F(BonusPanelsTest, SpeedCountdownStoresAtOnceTicksAndEndsItsBoost) {
  // Collects the closing event into the list that is checked at the end.
  Record("HIDE_SEGWAY");
  auto& countDown = MakeCountDown<PanelCountDownBonus>(20.0f);
  countDown.SetTime(10.0f);
  // Stored at once, in the written record too.
  ASSERT_TRUE(Stored().SpeedBoostDataArray.size() > 1 && Stored().SpeedBoostDataArray[1]);
  EXPECT_TRUE(Stored().SpeedBoostDataArray[1]->IsBoosted);
  EXPECT_EQ(Stored().SpeedBoostDataArray[1]->ExpiryTime, kNow + 10);
  // One second of frames: 9 of the 10 s are left, and the bar shows 9 / 20 because it is measured
  // against the length of 20, not against the 10 s given to SetTime.
  Frames(64);
  EXPECT_NEAR(countDown.imageFill->FillAmount(), 9.0f / 20.0f, 1e-4f);
  EXPECT_EQ(countDown.timeText->GetText(), "00:09");
  // A new boost restarts it with the new seconds and stores the new expiry.
  countDown.SetTime(30.0f);
  EXPECT_EQ(Stored().SpeedBoostDataArray[1]->ExpiryTime, kNow + 30);
  // After exactly 30 s of frames the end has not been raised yet; it comes within the next two
  // frames. The single entry then also shows that the first boost of 10 s raised no end of its
  // own.
  Frames(30 * 64);
  EXPECT_TRUE(events.empty());
  Frames(2);
  EXPECT_EQ(events, std::vector<std::string>{"HIDE_SEGWAY"});
  EXPECT_FALSE(countDown.GetGameObject().ActiveSelf());
}

// The fill is time left over length, so a length of zero needs its own answer: a full bar.
TEST_F(BonusPanelsTest, ACountdownOfLengthZeroShowsAFullBar) {
  auto& countDown = MakeCountDown<PanelCountDownBonus>(0.0f);
  countDown.SetTime(5.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(countDown.imageFill->FillAmount(), 1.0f);
}

// The length becomes 60 from the coordinator's config, replacing the 0 given here. Unlike the
// speed boost, starting writes no slot; the pause does, and 42.7 s left is stored as 42 whole
// seconds.
TEST_F(BonusPanelsTest, CleanerStartStoresNothingAndAPauseStoresTheWholeSecondsLeft) {
  auto& countDown = MakeCountDown<CountDownStaffCleaner>(0.0f);
  countDown.ShowStaffCleaner(43.7f);
  EXPECT_FLOAT_EQ(countDown._timeCountDown, 60.0f);
  // The size is tested first because slot 1 may not exist yet.
  EXPECT_FALSE(save->Data.StaffCleanerDataArray.size() > 1 && save->Data.StaffCleanerDataArray[1]);
  Frames(64);  // 42.7 s left
  runtime->SendPause(true);
  // A kill right after the pause still finds the cleaner in the stored record.
  const PlayerData stored = Stored();
  ASSERT_TRUE(stored.StaffCleanerDataArray.size() > 1 && stored.StaffCleanerDataArray[1]);
  EXPECT_TRUE(stored.StaffCleanerDataArray[1]->IsOpen);
  EXPECT_EQ(stored.StaffCleanerDataArray[1]->ExpiryTime, kNow + 42);
}

TEST_F(BonusPanelsTest, TheDisplayActivatesAndStartsEachCountdown) {
  auto& speed = MakeCountDown<PanelCountDownBonus>(20.0f);
  auto& cleaner = MakeCountDown<CountDownStaffCleaner>(0.0f);
  // Both are switched off beforehand, so the display has to activate them before it starts them.
  speed.GetGameObject().SetActive(false);
  cleaner.GetGameObject().SetActive(false);
  auto& object = engine::GameObject::Create("UI");
  object.SetActive(false);
  UIManager& display = object.AddComponent<UIManager>();
  display.panelCountDownBonus = engine::Ref<PanelCountDownBonus>(&speed);
  display.countDownStaffCleaner = engine::Ref<CountDownStaffCleaner>(&cleaner);
  object.SetActive(true);
  display.ShowUICountDownBonus(12.0f);
  display.ShowUICountDownStaffCleaner(30.0f);
  EXPECT_TRUE(speed.GetGameObject().ActiveSelf());
  EXPECT_TRUE(cleaner.GetGameObject().ActiveSelf());
  // Read without stepping a frame, so the full time is still left.
  EXPECT_FLOAT_EQ(speed.TimeLeft(), 12.0f);
  EXPECT_FLOAT_EQ(cleaner.TimeLeft(), 30.0f);
}

}  // namespace
}  // namespace Kestrolane

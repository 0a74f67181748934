/*
 * Follows the daily quests from the draw through progress and claims to the next day's reset.
 * Start builds a whole run at a chosen time: player, Game, canvas with five rows, and the quest
 * system, which is activated last. Tests then raise progress by quest name or by game events,
 * click the buttons through the event system, and compare the screen with the key-value store.
 * Rows, reward markers and today's quests belong together by index. The store outlives Restart, so
 * a restart followed by Start at another time plays a later launch of the same install.
 */
#include "game/UI/DailyQuestSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/camera/Screen.h"
#include "game/Systems/Game.h"
#include "game/Systems/HireStaff.h"
#include "game/Systems/ManageUIUpgrade.h"
#include "game/UI/DailyQuestConfig.h"
#include "game/UI/PanelQuest.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using Quests = DailyQuestSystem;

// The step fits the width of the range: 400 gives 100, 20 gives 10, 4 gives 1. Halves go to the
// even multiple, so 250 / 100 = 2.5 becomes 200 while 350 / 100 = 3.5 becomes 400. The result
// stays within the range: 5 in 5..25 would round to 0 but is held at 5. A range of zero width,
// 50..50, returns its one value.
TEST(DailyQuestRoundingTest, DrawsRoundToTheRangesStep) {
  struct Row {
    int32_t min, max, drawn, expected;
  };
  const Row rows[] = {
      {100, 500, 250, 200}, {100, 500, 350, 400}, {5, 25, 15, 20},       {5, 25, 5, 5},
      {3, 7, 6, 6},         {50, 50, 50, 50},     {0, 1000, 1000, 1000},
  };
  for (const Row& r : rows)
    EXPECT_EQ(Quests::RoundToStep(r.drawn, r.min, r.max), r.expected)
        << r.min << ".." << r.max << " " << r.drawn;
  EXPECT_EQ(Quests::CalculateStep(100, 500), 100);
  EXPECT_EQ(Quests::CalculateStep(5, 25), 10);
  EXPECT_EQ(Quests::CalculateStep(3, 7), 1);
}

// The quest system of the boot scene over a store: five quest rows on a canvas, the coordinator with
// the quest hint already shown, and the player for the rewards.
class DailyQuestsTest : public testing::PlayerFigureTest {
 protected:
  // Start time in seconds. It has to fit a 32-bit integer, because the reset time is stored with
  // SetInt.
  static constexpr int64_t kT0 = 1800000000;
  // Six names for five quests a day: with all six rows one of them is left out by the draw, with
  // five rows the first five are certain to be drawn.
  static constexpr const char* kNames[] = {"Sell", "Carry", "CollectCash", "Unlock", "Hire", "Upgrade"};

  // The buttons are clicked by position, so the screen has to be tall enough for the topmost one,
  // which spans y = 550 to 590.
  DailyQuestsTest() { engine::Screen::SetResolution(800, 600); }

  // Anchors and pivot are all zero, so y is the distance of the lower edge from the parent's lower
  // edge and the 100 by 40 size is absolute. That makes the click positions easy to work out.
  engine::GameObject& Rect(const std::string& name, engine::GameObject* parent, float y = 0) {
    auto& object = engine::GameObject::Create(name);
    if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform(), false);
    auto& rect = object.AddComponent<engine::ui::RectTransform>();
    engine::ui::RectLayout layout;
    layout.anchorMin = layout.anchorMax = layout.pivot = engine::Vector2::Zero();
    layout.sizeDelta = {100, 40};
    rect.SetLayout(layout);
    rect.SetAnchoredPosition({0, y});
    return object;
  }
  engine::ui::Button& ButtonUnder(const std::string& name, engine::GameObject& parent, float y) {
    engine::GameObject& object = Rect(name, &parent, y);
    // The button needs this image twice: as the graphic that takes the click, and as the place
    // where the active or inactive sprite is shown.
    object.AddComponent<engine::ui::Image>();
    return object.AddComponent<engine::ui::Button>();
  }
  template <class T>
  engine::Ref<T> Part(const std::string& name, engine::GameObject& parent) {
    return engine::Ref<T>(&Rect(name, &parent).AddComponent<T>());
  }

  // Takes the first `rows` names, so `rows` must not exceed six. Target and reward both range from
  // 100 to 500, which makes the rounding step 100 for either.
  std::shared_ptr<DailyQuestConfig> Config(size_t rows) {
    auto config = std::make_shared<DailyQuestConfig>();
    for (size_t i = 0; i < rows; ++i)
      config->dailyQuestDatas.push_back({kNames[i], "Do it amount times", 100, 500, 100, 500});
    return config;
  }

  // Starts a run at `now` with the quest system (`rows` configuration rows) and a store.
  void Start(int64_t now, size_t rows = 6, bool hintShown = true) {
    UseWallClock(now);
    InstallPlayerVariables();
    // Stored before Game is created further down, because the hint flag decides whether progress
    // counts.
    Store().SetInt("ShowTutorialDailyQuest", hintShown ? 1 : 0);
    events = &engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    auto& root = engine::GameObject::Create("DailyQuestSystem");
    // The quest system stays inactive until its references, Game and the player exist, so its
    // startup runs against a complete scene.
    root.SetActive(false);
    quests = &root.AddComponent<Quests>();
    // Sets the configuration by field name, and the check catches a name or type that no longer
    // matches.
    EXPECT_TRUE(testing::SetEditorField(*quests, "dailyQuestConfig",
                                        std::shared_ptr<const DailyQuestConfig>(Config(rows))));
    auto& canvas = Rect("Canvas", &root);
    canvas.AddComponent<engine::ui::Canvas>();
    engine::GameObject& panel = Rect("Panel", &canvas);
    panel.SetActive(false);
    quests->_panel = engine::Ref<engine::GameObject>(panel);
    quests->taskCountText = Part<engine::ui::Text>("Count", canvas);
    quests->timeRemainingText = Part<engine::ui::Text>("Time", canvas);
    quests->btnClose = engine::Ref<engine::ui::Button>(&ButtonUnder("Close", panel, 500));
    quests->btnClaimDiamond = engine::Ref<engine::ui::Button>(&ButtonUnder("Gems", panel, 550));
    quests->_spriteActive = engine::ui::Sprite("gem_on", {10, 10});
    quests->_spriteInactive = engine::ui::Sprite("gem_off", {10, 10});
    for (int i = 0; i < 5; ++i) {
      // Rows stand 80 apart and each claim button sits 40 above its row's base. Row 4's button
      // thus spans y = 360 to 400, clear of the row texts and of the Close button at 500.
      engine::GameObject& object = Rect("Row" + std::to_string(i), &panel, 80.0f * i);
      object.SetActive(false);
      auto& row = object.AddComponent<PanelQuest>();
      row.titleTxt = Part<engine::ui::Text>("Title", object);
      row.progessingTxt = Part<engine::ui::Text>("Progress", object);
      // White stands for an unfinished quest, and the complete colour differs from it so that the
      // tests can tell the two apart.
      row.progessingTxt->SetColor(engine::ui::Color::White());
      row._colorComplete = engine::ui::Color(0, 1, 0, 1);
      row.rewardTxt = Part<engine::ui::Text>("Reward", object);
      row.btnClaim = engine::Ref<engine::ui::Button>(&ButtonUnder("Claim", object, 40));
      row._spriteActive = engine::ui::Sprite("claim_on", {10, 10});
      row._spriteInactive = engine::ui::Sprite("claim_off", {10, 10});
      row.imageFill = Part<engine::ui::Image>("Fill", object);
      row.areClaim = engine::Ref<engine::GameObject>(Rect("Area", &object));
      row.txtComplete = engine::Ref<engine::GameObject>(Rect("Done", &object));
      object.SetActive(true);
      // Filled in the same pass as the markers, so that index i means the same quest in both
      // lists.
      quests->panelQuests.emplace_back(&row);
      quests->_allImageReward.emplace_back(Rect("Marker" + std::to_string(i), &canvas));
      quests->_allImageReward.back()->SetActive(false);
    }
    auto& gameObject = engine::GameObject::Create("Game");
    gameObject.AddComponent<Game>();
    MakePlayer();
    root.SetActive(true);
    // Frames takes a number of frames in this fixture, 64 to the second. This one lets the startup
    // code run.
    Frames(1);
  }

  PanelQuest& Row(size_t i) { return *quests->panelQuests[i]; }
  // Looks the quest up by name alone and dereferences the result, so the name has to be among
  // today's quests. IndexOf tells beforehand whether it is.
  const Quests::DailyQuestState& State(const std::string& name) {
    Quests::DailyQuestData row;
    row.questName = name;
    return *quests->GetQuestState(row);
  }
  // Returns the size of the list when the name was not drawn.
  size_t IndexOf(const std::string& name) {
    for (size_t i = 0; i < quests->dailyQuests.size(); ++i)
      if (quests->dailyQuests[i].questName == name) return i;
    return quests->dailyQuests.size();
  }
  // Completes the day's quest at `i` by its own counter.
  void Complete(size_t i) { quests->AddAmountDailyQuest(quests->dailyQuests[i].questName, 1000); }

  engine::ui::EventSystem* events = nullptr;
  Quests* quests = nullptr;
};

TEST_F(DailyQuestsTest, TheFirstStartDrawsFiveDistinctQuestsAndStoresThem) {
  Start(kT0);
  ASSERT_EQ(quests->MaxDailyQuests, 5);
  std::vector<std::string> names;
  for (const auto& state : quests->dailyQuests) {
    names.push_back(state.questName);
    EXPECT_EQ(state.requireAmount % 100, 0);
    EXPECT_GE(state.requireAmount, 100);
    EXPECT_LE(state.requireAmount, 500);
    EXPECT_EQ(Store().GetInt("QuestAmount_" + state.questName), state.requireAmount);
    EXPECT_EQ(Store().GetInt("QuestReward_" + state.questName), state.reward);
  }
  // Duplicates are found on a sorted copy, since std::unique compares neighbours. The names
  // themselves keep the draw order, which the stored list has to match.
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::string expected = R"({"questNames":[)";
  for (size_t i = 0; i < names.size(); ++i) expected += (i ? ",\"" : "\"") + names[i] + "\"";
  // The stored text is compared exactly, including order and the constant requireAmount of 0,
  // because a later start reads it back.
  EXPECT_EQ(Store().GetString("SavedDailyQuests"), expected + R"(],"requireAmount":0})");
  EXPECT_EQ(Store().GetInt("LastResetTime"), kT0);
  EXPECT_EQ(Store().GetInt("ClaimedAllReward"), 0);
  EXPECT_EQ(quests->timeRemainingText->GetText(), "24h00m");
}

TEST_F(DailyQuestsTest, ANewDayComesAtTwentyFourHoursAndNotBeforeNorWithTheClockSetBack) {
  Start(kT0);
  Quests::DailyQuestData first;
  first.questName = quests->dailyQuests[0].questName;
  // A progress of 1 marks the first day: it survives a restart on the same day and is back at 0
  // after a reset.
  quests->AddAmountDailyQuest(first.questName, 1);
  ASSERT_EQ(Store().GetInt("QuestProgress_" + first.questName), 1);

  struct Row {
    int64_t now;
    bool newDay;
    const char* remaining;
  };
  // One second before the limit the rest is cut down to 00h00m, yet the day still holds. With the
  // clock a day back, 86400 + 86400 seconds remain, shown as 48h00m. The row that starts a new day
  // has to be last, because it changes the progress and reset time that the others rely on.
  for (const Row& row : {Row{kT0 + 86399, false, "00h00m"}, Row{kT0 - 86400, false, "48h00m"},
                         Row{kT0 + 86400, true, "24h00m"}}) {
    Restart();
    Start(row.now);
    EXPECT_EQ(Store().GetInt("QuestProgress_" + first.questName), row.newDay ? 0 : 1) << row.now - kT0;
    EXPECT_EQ(Store().GetInt("LastResetTime"), row.newDay ? kT0 + 86400 : kT0) << row.now - kT0;
    EXPECT_EQ(quests->timeRemainingText->GetText(), row.remaining) << row.now - kT0;
  }
}

TEST_F(DailyQuestsTest, ASessionAcrossTheResetShowsNoTimeLeftUntilTheNextStart) {
  Start(kT0);
  *wallClockSeconds = kT0 + 86400 + 3600;
  // 60 s and one frame, enough for the remaining time to be refreshed after the clock has moved.
  // The unchanged reset time shows that a running session does not start the new day.
  Frames(60 * 64 + 1);
  EXPECT_EQ(quests->timeRemainingText->GetText(), "00h00m");
  EXPECT_EQ(Store().GetInt("LastResetTime"), kT0);
}

TEST_F(DailyQuestsTest, ProgressCountsOnlyAfterTheHintAndStopsAtTheTarget) {
  Start(kT0, 6, false);
  const std::string name = quests->dailyQuests[0].questName;
  // The hint has not been shown in this run, so these 3 are dropped both in memory and in the
  // store.
  quests->AddAmountDailyQuest(name, 3);
  EXPECT_EQ(State(name).currentProgress, 0);
  EXPECT_EQ(Store().GetInt("QuestProgress_" + name), 0);

  Game::instance()->alreadyShowBtnDailyQuest = true;
  // The drawn target may be as low as 100, so it is pinned to 500 in the store and in memory.
  // Adding 800 then has to stop at 500 and mark the quest completed.
  Store().SetInt("QuestAmount_" + name, 500);
  quests->dailyQuests[0].requireAmount = 500;
  quests->AddAmountDailyQuest(name, 800);
  EXPECT_EQ(State(name).currentProgress, 500);
  EXPECT_TRUE(State(name).isCompleted);
  EXPECT_EQ(Store().GetInt("QuestCompleted_" + name), 1);
  // An unknown name has to be ignored. The call passes by returning.
  quests->AddAmountDailyQuest("NoSuchQuest", 5);
  Game::instance()->alreadyShowBtnDailyQuest = false;
}

TEST_F(DailyQuestsTest, ClaimsPayOnceAndAllFiveUnlockTheGemsOnce) {
  Start(kT0);
  std::vector<int32_t> badge;
  // Records the count passed with each change. After the fifth claim the last value has to be 0,
  // so claimed quests are no longer counted.
  quests->OnCompletedQuestCountChanged += [&](int32_t count) { badge.push_back(count); };
  quests->ShowPanel();
  engine::ui::Button& gems = *quests->btnClaimDiamond;
  // The gem button stays locked until all five quests are claimed; completing them is not enough.
  EXPECT_FALSE(gems.Interactable());

  EXPECT_FALSE(Row(0).btnClaim->Interactable());
  EXPECT_EQ(Row(0).imageFill->FillAmount(), 0.0f);
  int32_t paid = 0;
  for (size_t i = 0; i < 5; ++i) {
    Complete(i);
    EXPECT_EQ(Row(i).progessingTxt->GetText(), "MAX");
    EXPECT_EQ(Row(i).imageFill->FillAmount(), 1.0f);
    ASSERT_TRUE(Row(i).btnClaim->Interactable());
    EXPECT_EQ(Row(i).btnClaim->GetComponent<engine::ui::Image>()->GetSprite().name, "claim_on");
    // Money is compared around each single claim, so a payment that is too high or late cannot be
    // hidden by the next one.
    const int32_t before = money->Value();
    EXPECT_TRUE(events->Click(*Row(i).btnClaim));
    // Two seconds for the reward to be counted into the balance.
    Frames(2 * 64);
    paid += quests->dailyQuests[i].reward;
    EXPECT_EQ(money->Value() - before, quests->dailyQuests[i].reward) << i;
    EXPECT_FALSE(Row(i).areClaim->ActiveSelf());
    EXPECT_TRUE(Row(i).txtComplete->ActiveSelf());
    EXPECT_TRUE(quests->_allImageReward[i]->ActiveSelf());
  }
  // A second claim of a claimed quest pays nothing.
  const int32_t before = money->Value();
  // Calls the handler directly, because the claim area is hidden by now and cannot be clicked.
  Row(0).OnClickClaim();
  Frames(2 * 64);
  EXPECT_EQ(money->Value(), before);
  EXPECT_EQ(quests->taskCountText->GetText(), "5/5");
  EXPECT_EQ(badge.back(), 0);

  EXPECT_TRUE(gems.Interactable());
  EXPECT_EQ(gems.GetComponent<engine::ui::Image>()->GetSprite().name, "gem_on");
  EXPECT_TRUE(events->Click(gems));
  Frames(2 * 64);
  EXPECT_EQ(gem->Value(), 3);
  EXPECT_FALSE(gems.Interactable());
  EXPECT_EQ(gems.GetComponent<engine::ui::Image>()->GetSprite().name, "gem_off");
  EXPECT_EQ(Store().GetInt("ClaimedAllReward"), 1);
  // Draws the panel again: the button has to stay off because of the stored claim, not just
  // because of the click a moment ago.
  quests->DisplayDailyQuests();
  EXPECT_FALSE(gems.Interactable());

  EXPECT_TRUE(events->Click(*quests->btnClose));
  EXPECT_FALSE(quests->_panel->ActiveSelf());
}

TEST_F(DailyQuestsTest, ARestartShowsACompletedUnclaimedQuestAsMaxWithAnActiveClaim) {
  Start(kT0);
  Complete(1);
  const std::string name = quests->dailyQuests[1].questName;
  // Written out before the restart, so the completed state comes from the store in the new run.
  Store().Flush();
  Restart();
  // 100 s later is still the same day, so the same quests return in the same order and index 1 can
  // be compared.
  Start(kT0 + 100);
  EXPECT_EQ(quests->dailyQuests[1].questName, name);
  quests->ShowPanel();
  EXPECT_EQ(Row(1).progessingTxt->GetText(), "MAX");
  EXPECT_EQ(Row(1).progessingTxt->GetColor(), engine::ui::Color(0, 1, 0, 1));
  EXPECT_TRUE(Row(1).btnClaim->Interactable());
  EXPECT_EQ(Row(0).progessingTxt->GetText(), "0/" + std::to_string(quests->dailyQuests[0].requireAmount));
  EXPECT_EQ(Row(0).progessingTxt->GetColor(), engine::ui::Color::White());
}

// Five quests cannot be drawn from four rows. The draw is given up as a whole, and the absent
// reset time and list show that no half-made day is left in the store.
TEST_F(DailyQuestsTest, FourRowsAreAnErrorAndStoreNothing) {
  Start(kT0, 4);
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              Contains(HasSubstr("Not enough quests available for daily reset.")));
  EXPECT_EQ(quests->MaxDailyQuests, 0);
  EXPECT_FALSE(Store().HasKey("LastResetTime"));
  EXPECT_FALSE(Store().HasKey("SavedDailyQuests"));
  // No quest claimed of none is not "all claimed".
  quests->ShowPanel();
  EXPECT_FALSE(quests->btnClaimDiamond->Interactable());
}

TEST_F(DailyQuestsTest, WithoutASavedListEachRowKeepsItsFreshTargetWhereZerosAreStored) {
  // Written before Start, so the day counts as already running and no draw takes place, although
  // no saved list exists. The quests then come from the configuration rows in their order, which
  // is why index 0 is Sell.
  Store().SetInt("LastResetTime", static_cast<int32_t>(kT0));
  for (const char* name : kNames) {
    Store().SetInt(std::string("QuestAmount_") + name, 0);
    Store().SetInt(std::string("QuestReward_") + name, 0);
  }
  Store().SetInt("QuestAmount_Sell", 300);
  Store().Flush();
  Start(kT0 + 10, 5);
  ASSERT_EQ(quests->dailyQuests.size(), 5u);
  EXPECT_EQ(quests->dailyQuests[0].requireAmount, 300);
  // A stored 0 does not replace the fresh value, so targets and rewards stay at 100 or more, while
  // the stored 300 for Sell is taken over.
  for (const auto& state : quests->dailyQuests) {
    EXPECT_GE(state.requireAmount, 100) << state.questName;
    EXPECT_GE(state.reward, 100) << state.questName;
  }
}

TEST_F(DailyQuestsTest, AZeroTargetShowsAFullBar) {
  Start(kT0);
  quests->ShowPanel();
  Quests::DailyQuestData sell;
  sell.questName = "Sell";
  sell.description = "Sell amount";
  // With progress 0 of 0 there is no ratio to compute, and the bar has to be full. The title shows
  // the target in place of the word amount in the description.
  Row(2).SetUIQuest(sell, 0, 0, false, 10);
  EXPECT_EQ(Row(2).imageFill->FillAmount(), 1.0f);
  EXPECT_EQ(Row(2).titleTxt->GetText(), "Sell 0");
}

TEST_F(DailyQuestsTest, ACopyDestroysItselfAndTheFirstStays) {
  Start(kT0);
  auto& copyObject = engine::GameObject::Create("Copy");
  copyObject.AddComponent<Quests>();
  // The reference turns false once its object is destroyed, so it can be tested after the frame
  // where a raw pointer could not.
  engine::Ref<engine::GameObject> copy(copyObject);
  Frames(1);
  EXPECT_FALSE(copy);
  EXPECT_EQ(Quests::instance(), quests);
}

TEST_F(DailyQuestsTest, MoneyCountedInFromTwoPilesCountsTheirSumAsCollectedCash) {
  // Five rows leave no choice to the draw, so CollectCash is certain to be among today's quests.
  Start(kT0, 5);
  ASSERT_LT(IndexOf("CollectCash"), quests->dailyQuests.size());
  Store().SetInt("QuestAmount_CollectCash", 500);
  // The second pile follows 13 frames later, close behind the first. Balance and quest both have
  // to end at 30 + 45 = 75, with nothing lost or counted twice.
  vn::corelib::KEvent::Dispatch("ADD_MONEY", 30, true);
  Frames(13);  // 0.2 s
  vn::corelib::KEvent::Dispatch("ADD_MONEY", 45, true);
  Frames(3 * 64);
  EXPECT_EQ(money->Value(), 75);
  EXPECT_EQ(State("CollectCash").currentProgress, 75);
  EXPECT_EQ(Store().GetInt("QuestProgress_CollectCash"), 75);
}

TEST_F(DailyQuestsTest, AHireCountsOneAndEachPlayerUpgradeOne) {
  Start(kT0, 6);
  auto& rooms = engine::GameObject::Create("Rooms");
  HireStaff& hire = rooms.AddComponent<HireStaff>();
  ManageUIUpgrade& upgrades = rooms.AddComponent<ManageUIUpgrade>();
  Store().SetInt("QuestAmount_Hire", 500);
  Store().SetInt("QuestAmount_Upgrade", 500);
  hire.OnUpgradeStaff(1);
  // Speed and capacity both count towards the Upgrade quest, which makes 2, while the single hire
  // makes 1.
  upgrades.OnUpgradeSpeed(1);
  upgrades.OnUpgradeCapacity(1);
  for (const auto& [name, expected] : {std::pair<std::string, int32_t>{"Hire", 1}, {"Upgrade", 2}}) {
    // Of six rows one is left out, so at most one of these two names is skipped and the other is
    // still checked. Calling State for an absent name would dereference null.
    if (IndexOf(name) == quests->dailyQuests.size()) continue;  // not one of today's five
    EXPECT_EQ(State(name).currentProgress, expected) << name;
  }
}

}  // namespace
}  // namespace Kestrolane

/*
 * Loads the level-up screen from a scene file written by the fixture, hands it reward data and
 * checks the layout, the buttons, the payment and the record of claimed thresholds. LoadData sets
 * up one reward; a click or a direct call then pays it over the KEvent bus and adds the threshold
 * to the claimed list of the store. Open comes first in every test, because the screen, the gem
 * counter and the list are looked up in the running scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/CoreLibComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ScriptableListInt.h"
#include "game/UI/ItemAvailableLevelUp.h"
#include "game/UI/ScreenLevelUp.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Returns the first object of that name, or null when there is none. Callers use the result at
// once, so the names they pass must exist in the scene, and the search has to reach inactive
// objects too, since hidden cells are looked up as well.
engine::GameObject* FindObject(const std::string& name) {
  for (engine::GameObject* object : engine::Runtime::Current().AllObjects()) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

// Writes one cell as scene text. Cell 2, for example, becomes "Cell2" with component id 32, whose
// _txtName refers to the Text with id 42 on its child "Name2". The two id ranges stay apart only
// for indexes below 10, as 30 + 10 would meet 40 + 0.
std::string Cell(int index) {
  const std::string n = std::to_string(index);
  return R"({"name": "Cell)" + n + R"(", "components": [{"type": "RectTransform"},
      {"id": )" +
         std::to_string(30 + index) + R"(, "type": "ItemAvailableLevelUp", "fields": {"_txtName": {"ref": )" +
         std::to_string(40 + index) + R"(}}}],
    "children": [{"name": "Name)" +
         n + R"(", "components": [{"type": "RectTransform"}, {"id": )" + std::to_string(40 + index) +
         R"(, "type": "Text"}]}]})";
}

// The store's level-up screen as a scene file: six cells in a grid, a gem button with its greyed
// look, the claimed list of store 0 and the gem counter (price 50).
class ScreenLevelUpTest : public testing::GameTest {
 protected:
  ScreenLevelUpTest() {
    // Both sets of component types are registered before Open loads the scene, which names them
    // only as text.
    engine::RegisterUiComponents();
    vn::corelib::RegisterCoreLibComponents();
    // The last argument is the key under which the value is stored; the claimed list is read back
    // from the store as "level-up-reward-0" further down.
    WriteVariable("SO_PlayerGem", "Int", "gem");
    WriteVariable("LevelUpReward0", "ScriptableListInt", "level-up-reward-0");
    std::string cells;
    for (int i = 0; i < 6; ++i) cells += (i > 0 ? ", " : "") + Cell(i);
    // The refs are the only wiring between objects, so an id changed in one place must be changed
    // where it is referred to. The grid starts with cells of 100 and a constraint count of 2,
    // which means that the 150 and the three columns seen later come from LoadData. The screen
    // starts with alpha 0, so its being visible is LoadData's work as well.
    Write("scenes/Store0.scene.json", R"({
      "assets": [{"id": 100, "path": "assets/SO_PlayerGem"}, {"id": 101, "path": "assets/LevelUpReward0"}],
      "objects": [
        {"name": "KSystem", "components": [{"type": "KSystem"}]},
        {"name": "Registry", "components": [{"type": "GlobalSO", "fields": {"listAsset": [{"ref": 100}]}}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "ScreenLevelUp", "components": [{"type": "RectTransform"},
            {"id": 2, "type": "CanvasGroup", "fields": {"alpha": 0, "interactable": false, "blocksRaycasts": false}},
            {"id": 3, "type": "ScreenLevelUp", "fields": {"canvasGroup": {"ref": 2}, "_priceDiamond": 50,
              "listPlayerLevelUpReward": [{"ref": 101}], "_txtLevel": {"ref": 4}, "_txtMoneyReward": {"ref": 5},
              "_btnEarnReward": {"ref": 6}, "_btnRewardByGem": {"ref": 7}, "btnRewardGemFX": {"ref": 8},
              "gridLayoutGroup": {"ref": 9}, "imgDiamond": {"ref": 10}, "imgMoney": {"ref": 11},
              "_listPrefabReward": [{"ref": 30}, {"ref": 31}, {"ref": 32}, {"ref": 33}, {"ref": 34}, {"ref": 35}]}}],
           "children": [
            {"name": "Level", "components": [{"type": "RectTransform"}, {"id": 4, "type": "Text"}]},
            {"name": "Reward", "components": [{"type": "RectTransform"}, {"id": 5, "type": "Text"}]},
            {"name": "Collect", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"id": 6, "type": "Button"}]},
            {"name": "ByGem", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"id": 7, "type": "Button"},
              {"id": 8, "type": "GreyscaleEffect", "fields": {"effectMode": 0}}]},
            {"id": 10, "name": "IconGem"}, {"id": 11, "name": "IconMoney"},
            {"name": "Grid", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [700, 500]}},
              {"id": 9, "type": "GridLayoutGroup", "fields": {"cellSize": [100, 100], "spacing": [0, 0],
                "startCorner": 0, "startAxis": 0, "childAlignment": 0, "constraint": 0, "constraintCount": 2,
                "padding": {"left": 0, "right": 0, "top": 0, "bottom": 0}}}],
             "children": [)" + cells + R"(]}]}]}]})");
  }

  // Fatal assertions need a function that returns void, so the results go to members. The lookups
  // follow OpenScene because the scene lists the assets they ask for.
  void Open() {
    ASSERT_TRUE(OpenScene("scenes/Store0")) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
    screen = FindObject("ScreenLevelUp")->GetComponent<ScreenLevelUp>();
    ASSERT_NE(screen, nullptr);
    gem = sharedvars::SharedAssets::Current().Find<sharedvars::ScriptableInt>("SO_PlayerGem");
    ASSERT_NE(gem, nullptr);
    claimed = sharedvars::SharedAssets::Current().Find<ScriptableListInt>("LevelUpReward0");
    ASSERT_NE(claimed, nullptr);
  }

  // The names count from 0, so the text of cell 4 is "Item 4"; a count of 0 gives an empty list.
  static std::vector<ItemLevelUp> Items(int count) {
    std::vector<ItemLevelUp> items;
    for (int i = 0; i < count; ++i)
      items.push_back(
          {engine::ui::Sprite("item" + std::to_string(i), {64, 64}), "Item " + std::to_string(i)});
    return items;
  }

  engine::ui::RectTransform& CellRect(int index) {
    return *FindObject("Cell" + std::to_string(index))->GetComponent<engine::ui::RectTransform>();
  }

  ScreenLevelUp* screen = nullptr;
  // Null until Open has run. The fixture only looks at these objects and does not own them.
  sharedvars::ScriptableInt* gem = nullptr;
  ScriptableListInt* claimed = nullptr;
};

TEST_F(ScreenLevelUpTest, SixCellsAre150InThreeColumnsAndAGemButtonItCannotAffordIsGreyed) {
  Open();
  gem->SetValue(20);
  // The arguments are the level shown, the index of the store, the threshold recorded when
  // claimed, the amount, its type and the items. 20 gems against a price of 50 leave the gem
  // button visible but greyed.
  screen->LoadData(3, 0, 10, 200, TypeReward::Money, Items(6));
  StepFrames(1);

  auto* grid = FindObject("Grid")->GetComponent<engine::ui::GridLayoutGroup>();
  EXPECT_EQ(grid->GetConstraint(), engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->ConstraintCount(), 3);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("cell " + std::to_string(i));
    EXPECT_TRUE(FindObject("Cell" + std::to_string(i))->ActiveSelf());
    EXPECT_EQ(CellRect(i).SizeDelta(), (engine::Vector2{150, 150}));
    const engine::Vector2 offset = CellRect(i).AnchoredPosition() - CellRect(0).AnchoredPosition();
    // Positions are taken relative to cell 0, so the test does not depend on where the block
    // starts. Cell 4 lies in column 4 % 3 = 1 and row 4 / 3 = 1, at (150, -150), as y grows
    // upwards.
    EXPECT_FLOAT_EQ(offset.x, 150.0f * static_cast<float>(i % 3));
    EXPECT_FLOAT_EQ(offset.y, -150.0f * static_cast<float>(i / 3));
  }
  EXPECT_EQ(FindObject("Name4")->GetComponent<engine::ui::Text>()->GetText(), "Item 4");
  EXPECT_EQ(FindObject("Level")->GetComponent<engine::ui::Text>()->GetText(), "3");
  EXPECT_EQ(FindObject("Reward")->GetComponent<engine::ui::Text>()->GetText(), "+200");
  EXPECT_TRUE(FindObject("IconMoney")->ActiveSelf());
  EXPECT_FALSE(FindObject("IconGem")->ActiveSelf());

  engine::GameObject* gemButton = FindObject("ByGem");
  EXPECT_TRUE(gemButton->ActiveSelf());
  EXPECT_FALSE(gemButton->GetComponent<engine::ui::Button>()->Interactable());
  EXPECT_EQ(gemButton->GetComponent<engine::ui::GreyscaleEffect>()->EffectMode(),
            engine::ui::GreyscaleEffect::Mode::Grayscale);
  EXPECT_FLOAT_EQ(FindObject("ScreenLevelUp")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f);

  // Four items: large cells in a flexible grid, the last two cells hidden; an affordable gem button.
  gem->SetValue(50);
  // The gems now equal the price, which is enough. The same screen is loaded again, so the
  // columns, the grey look and the two extra cells of the first load all have to be undone.
  screen->LoadData(4, 0, 25, 200, TypeReward::Money, Items(4));
  StepFrames(1);
  EXPECT_EQ(grid->GetConstraint(), engine::ui::GridLayoutGroup::Constraint::Flexible);
  EXPECT_EQ(CellRect(3).SizeDelta(), (engine::Vector2{220, 220}));
  EXPECT_FALSE(FindObject("Cell4")->ActiveSelf());
  EXPECT_FALSE(FindObject("Cell5")->ActiveSelf());
  EXPECT_TRUE(gemButton->GetComponent<engine::ui::Button>()->Interactable());
  EXPECT_EQ(gemButton->GetComponent<engine::ui::GreyscaleEffect>()->EffectMode(),
            engine::ui::GreyscaleEffect::Mode::None);
  EXPECT_THAT(Messages(engine::LogLevel::Error), IsEmpty());
}

TEST_F(ScreenLevelUpTest, AGemRewardHidesTheGemButtonAndCollectingAddsItAndMarksTheThresholdClaimed) {
  Open();
  std::vector<std::pair<int32_t, bool>> gems;
  vn::corelib::KEvent::AddListener(
      Player::ADD_GEM,
      engine::Action<int32_t, bool>([&](int32_t value, bool fx) { gems.emplace_back(value, fx); }));
  // The plain claim pays the amount as it is, 15, and with the effect flag set.
  screen->LoadData(2, 0, 10, 15, TypeReward::Diamond, Items(1));
  EXPECT_FALSE(FindObject("ByGem")->ActiveSelf());
  EXPECT_TRUE(FindObject("IconGem")->ActiveSelf());
  EXPECT_FALSE(FindObject("IconMoney")->ActiveSelf());

  FindObject("Collect")->GetComponent<engine::ui::Button>()->OnClick.Invoke();
  StepFrames(1);
  EXPECT_THAT(gems, ElementsAre(std::pair<int32_t, bool>{15, true}));
  // The list in memory and its stored text are checked separately: the claim has to reach the
  // store without an explicit save by the caller.
  EXPECT_THAT(claimed->Value().list, ElementsAre(10));
  EXPECT_EQ(Store().GetString("level-up-reward-0"), R"({"list":[10]})");
  EXPECT_FLOAT_EQ(FindObject("ScreenLevelUp")->GetComponent<engine::ui::CanvasGroup>()->Alpha(), 0.0f);
}

TEST_F(ScreenLevelUpTest, TheGemButtonPaysThePriceForTheDoubleRewardOnlyWhenTheGemsReachIt) {
  Open();
  std::vector<int32_t> money;
  vn::corelib::KEvent::AddListener(
      Player::ADD_MONEY, engine::Action<int32_t, bool>([&](int32_t value, bool) { money.push_back(value); }));
  // One gem below the price. The method is called directly, past the disabled button, so the price
  // check has to be in the method itself.
  gem->SetValue(49);
  screen->LoadData(2, 0, 10, 100, TypeReward::Money, Items(2));
  screen->OnClickRewardByGem();
  screen->OnClickRewardByAds();  // no ad coordinator: nothing is claimed
  StepFrames(1);
  EXPECT_THAT(money, IsEmpty());
  EXPECT_THAT(claimed->Value().list, IsEmpty());

  // There is no second LoadData: the refused tries must leave the reward open, and the balance has
  // to be read at the click. 60 - 50 leaves 10 gems, and the reward of 100 is paid twice over as
  // 200.
  gem->SetValue(60);
  screen->OnClickRewardByGem();
  StepFrames(1);
  EXPECT_EQ(gem->Value(), 10);
  EXPECT_THAT(money, ElementsAre(200));
  EXPECT_THAT(claimed->Value().list, ElementsAre(10));
}

TEST_F(ScreenLevelUpTest, ClaimingForAStoreWithoutAListNamesTheListAndIndex) {
  Open();
  // The scene has a single claimed list, at index 0, so store 3 has none. The claim must report
  // this once and must not fall back on the list of store 0.
  screen->LoadData(2, 3, 10, 100, TypeReward::None, Items(0));
  screen->ClaimReward(1);
  EXPECT_THAT(Messages(engine::LogLevel::Error),
              ElementsAre(::testing::HasSubstr("listPlayerLevelUpReward has no list at index 3")));
  EXPECT_THAT(claimed->Value().list, IsEmpty());
}

}  // namespace
}  // namespace Kestrolane

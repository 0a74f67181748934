/*
 * Checks the kit's example components: the fruit tree with its picker, garden and market, and the
 * small previews that animate a backpack, bars and a box. Each test builds its objects in code,
 * sets their fields directly and then steps frames, so the expected numbers follow from the frame
 * length of 1/64 s. The garden tests share one tree and one figure made by their fixture, while
 * the preview tests start from an empty scene. Set-up messages are compared as whole lists, so an
 * extra message fails a test as well as a missing one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/render/MeshRenderer.h"
#include "game/kit/Components/Backpack.h"
#include "game/kit/Components/SpecialBackpack.h"
#include "game/kit/Components/Trigger.h"
#include "game/kit/Components/UnlockableItem.h"
#include "game/kit/Components/UpgradableItem.h"
#include "game/kit/Example/BackpackPreview.h"
#include "game/kit/Example/Garden.h"
#include "game/kit/Example/Market.h"
#include "game/kit/Example/PlayerPicker.h"
#include "game/kit/Example/ProgressBarPreview.h"
#include "game/kit/Example/ProgressBarWithItemsPreview.h"
#include "game/kit/Example/Tree.h"
#include "game/kit/Example/UnlockableBox.h"
#include "game/kit/UI/ProgressBar.h"
#include "game/kit/UI/ProgressBarWithItems.h"
#include "tests/game/kit/KitFixture.h"

namespace Kestrolane::SimpleGame {
namespace {

using engine::GameObject;
using Kind = SpecialBackpack::ResourceType;

// A tree of three fruit points, unlocked by default, and a figure with a picker and a backpack of
// four.
class GardenTest : public testing::KitTest {
 protected:
  GardenTest() {
    // Gravity is off in the template, so a fruit stays at its spawn point until the tree drops it.
    apple = MakeTemplate("Apple", R"({"type": "Rigidbody", "fields": {"useGravity": false}},
                                    {"type": "Fruit", "fields": {"resourceType": 1}})");
    GameObject& treeObject = GameObject::Create("Tree");
    auto& unlockable = treeObject.AddComponent<UnlockableItem>();
    unlockable._id = 9001;
    unlockable._isUnlockedByDefault = true;
    unlockable.Initialize();  // no save system: the default holds
    tree = &treeObject.AddComponent<Tree>();
    tree->_fruitPrefab = apple;
    // Six seconds over three spawn points makes one fruit every 2 s.
    tree->GrowTime = 6;
    for (int i = 0; i < 3; ++i)
      tree->_fruitSpawnPoints.emplace_back(Child("Point" + std::to_string(i), &treeObject, {float(i), 3, 0}));
    auto& bar = Make<ProgressBar>("Bar");
    // With this flag the bar uses the image assigned here instead of looking for one on its own
    // object.
    bar._setImageManually = true;
    bar._image = engine::Ref<engine::ui::Image>(Make<engine::ui::Image>("Line"));
    bar._image->SetType(engine::ui::Image::Type::Filled);
    tree->_progressBar = engine::Ref<ProgressBar>(bar);

    GameObject& figure = GameObject::Create("Figure");
    figure.AddComponent<Trigger>();
    picker = &figure.AddComponent<PlayerPicker>();
    backpack = &Make<SpecialBackpack>("Back", &figure);
    // Each apple carried is shown by this template; the four slots added below set the capacity.
    backpack->_resources = {{Kind::Apple, MakeTemplate("Carried")}};
    for (int i = 0; i < 4; ++i)
      backpack->_spawnPoints.emplace_back(Child("Slot", &backpack->GetGameObject()));
  }

  std::shared_ptr<const engine::Template> apple;
  // Plain pointers to components owned by their game objects; they stay valid as long as those
  // objects live.
  Tree* tree = nullptr;
  PlayerPicker* picker = nullptr;
  SpecialBackpack* backpack = nullptr;
};

TEST_F(GardenTest, ATreeGrowsAFruitPerDelayDropsTheFullCropAndRegrowsOnlyOnceAllArePicked) {
  // The first fruit grows on the first frame, not after a delay. The second is due 2 s later, so
  // 1.98 s on there is still one and 0.05 s after that there are two.
  Frames(1);
  EXPECT_EQ(tree->FruitCount(), 1u);
  Seconds(1.98f);
  EXPECT_EQ(tree->FruitCount(), 1u);
  Seconds(0.05f);
  EXPECT_EQ(tree->FruitCount(), 2u);
  Seconds(2.0f);
  EXPECT_EQ(tree->FruitCount(), 3u);
  EXPECT_TRUE(tree->FallenFruit().empty());

  // A fruit still hanging is not picked, however often it is touched.
  ASSERT_EQ(tree->_fruitSpawnPoints[0]->GetTransform().ChildCount(), 1u);
  GameObject& hanging = tree->_fruitSpawnPoints[0]->GetTransform().GetChild(0).GetGameObject();
  picker->OnEnter(hanging);
  picker->OnEnter(hanging);
  EXPECT_EQ(backpack->ItemsCount(), 0);
  EXPECT_EQ(tree->FruitCount(), 3u);

  // The full crop hangs for one more delay, so it drops about 6 s after the first fruit appeared.
  Seconds(2.0f);
  std::vector<Fruit*> fallen = tree->FallenFruit();
  ASSERT_EQ(fallen.size(), 3u);
  EXPECT_LT(fallen[0]->GetTransform().Position().y, 3.0f) << "the crop falls";
  EXPECT_FALSE(tree->_progressBar->IsShowed()) << "the timer ran out with the crop";

  // Touching a fallen fruit moves it to the backpack at once, without a frame in between.
  picker->OnEnter(fallen[0]->GetGameObject());
  picker->OnEnter(fallen[1]->GetGameObject());
  EXPECT_EQ(backpack->ItemsCount(), 2);
  Seconds(5.0f);
  // FruitCount includes fruit on the ground, so the 1 here is the last fallen apple.
  EXPECT_EQ(tree->FruitCount(), 1u) << "no new fruit while one lies on the ground";
  picker->OnEnter(tree->FallenFruit()[0]->GetGameObject());
  Frames(2);
  EXPECT_EQ(backpack->ItemsCount(), 3);
  // The count is 1 again but for another reason: the last apple is gone and the first fruit of the
  // new crop hangs. The empty list of fallen fruit tells the two cases apart.
  EXPECT_EQ(tree->FruitCount(), 1u) << "the next crop began";
  EXPECT_TRUE(tree->FallenFruit().empty());
  EXPECT_TRUE(tree->_progressBar->IsShowed());
}

TEST_F(GardenTest, TheGardenSetsEveryTreesGrowTimeFromItsUpgradeLevel) {
  auto& second = Make<Tree>("Second");
  auto& row = Make<UpgradableItem>("Row");
  GameObject& gardenObject = GameObject::Create("Garden");
  gardenObject.SetActive(false);  // it applies the level on creation
  auto& garden = gardenObject.AddComponent<Garden>();
  garden._trees = {engine::Ref<Tree>(tree), engine::Ref<Tree>(second)};
  garden._growTimeUpgradableItem = engine::Ref<UpgradableItem>(row);
  // The upgrade level is an index into this list: level 0 gives 6 s and level 2 gives 3 s.
  garden._growTime = {6, 4, 3};
  gardenObject.SetActive(true);
  EXPECT_EQ(tree->GrowTime, 6.0f);
  row.OnUpgradeItem.Raise(2);
  EXPECT_EQ(tree->GrowTime, 3.0f);
  EXPECT_EQ(second.GrowTime, 3.0f);
  row.OnUpgradeItem.Raise(3);
  EXPECT_EQ(tree->GrowTime, 3.0f) << "a level past the list changes nothing";
  // One message is expected although the garden holds two trees.
  EXPECT_EQ(
      KitMessages({"Garden"}),
      std::vector<std::string>{"Garden: _growTime has 3 times, no index 3; the grow time is unchanged."});
}

TEST_F(GardenTest, AMarketSaleEmptiesTheBackpackAndAPriceLevelPastItsListPaysNothing) {
  auto& market = Make<Market>("Market");
  market.AppleSettings._prices = {5, 8};
  market.OrangeSettings._prices = {7};
  Frames(1);
  // Four apples fill every slot. At level 0 an apple costs 5, which makes the sale worth 20.
  backpack->AddItems(4, Kind::Apple);
  EXPECT_EQ(market.PriceOf(Kind::Apple) * backpack->ItemsCount(), 20);
  market.TryBuyFruit(picker->GetGameObject());
  EXPECT_EQ(backpack->ItemsCount(), 0);

  market.OnAppleUpgrade(1);
  EXPECT_EQ(market.PriceOf(Kind::Apple), 8);
  // The orange list has a single price, at index 0, so level 1 finds none and the price falls to 0
  // instead of staying at 7.
  market.OnOrangeUpgrade(1);
  EXPECT_EQ(market.PriceOf(Kind::Orange), 0);
  EXPECT_EQ(
      KitMessages({"Market"}),
      std::vector<std::string>{"Market: OrangeSettings._prices has 1 prices, no index 1; the price is 0."});
}

class PreviewTest : public testing::KitTest {};

TEST_F(PreviewTest, TheBackpackPreviewAddsAnItemEvery150MillisecondsAndStartsOver) {
  GameObject& figure = GameObject::Create("Figure");
  auto& backpack = figure.AddComponent<Backpack>();
  backpack._prefab = MakeTemplate("Box");
  backpack._columns = {engine::Ref<GameObject>(Child("Column", &figure))};
  // One column of two boxes makes the backpack full at two items.
  backpack._maxItemsPerColumn = 2;
  figure.AddComponent<Example::BackpackPreview>();
  Frames(1);
  // 0.15 s is 9.6 frames: each step lands on the tenth frame.
  int32_t before = 0;
  // The step after a full backpack empties it and adds nothing, hence 1, 2, 0, 1. Every step takes
  // ten whole frames because the wait starts afresh each time; if the spare 0.4 frame were carried
  // over, the third step would come a frame early.
  for (int32_t expected : {1, 2, 0, 1}) {
    Frames(9);
    EXPECT_EQ(backpack.ItemsCount(), before);
    Frames(1);
    EXPECT_EQ(backpack.ItemsCount(), expected);
    before = expected;
  }
}

TEST_F(PreviewTest, TheBarPreviewRunsDownAtItsSpeedAndRestartsAtTwenty) {
  auto& bar = Make<ProgressBar>("Bar");
  auto& preview = bar.GetGameObject().AddComponent<Example::ProgressBarPreview>();
  preview._speed = 16;  // a quarter unit a frame
  Frames(1);
  EXPECT_FLOAT_EQ(preview.Value(), 19.75f);
  // 78 frames take off 19.5, from 19.75 to 0.25. A quarter is exact in binary, so no rounding
  // error builds up over the run.
  Frames(78);
  EXPECT_FLOAT_EQ(preview.Value(), 0.25f);
  // The value 0 is still shown for one frame; the restart comes with the next step, which would go
  // below it.
  Frames(1);
  EXPECT_FLOAT_EQ(preview.Value(), 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(preview.Value(), 20.0f) << "below 0 it starts over";
}

TEST_F(PreviewTest, TheLevelBarPreviewHoldsFiveForOneExtraStep) {
  auto& bar = Make<ProgressBarWithItems>("Levels");
  // The number of images sets the bar's highest value, here five.
  for (int i = 0; i < 5; ++i) bar._items.emplace_back(Make<engine::ui::Image>("Level"));
  bar.GetGameObject().AddComponent<Example::ProgressBarWithItemsPreview>();
  Frames(1);
  std::vector<int32_t> shown;
  for (int step = 0; step < 7; ++step) {
    Frames(20);  // 0.3 s is 19.2 frames
    shown.push_back(bar.Value());
  }
  // The sixth step leaves the bar at five, and the seventh goes straight back to 1 without showing
  // 0.
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 4, 5, 5, 1}));
}

TEST_F(PreviewTest, TheBoxShowsTheMaterialOfItsItemsState) {
  // The material files have to exist before Load is called for them below.
  Write("materials/Locked.json", R"({"name": "Locked"})");
  Write("materials/Open.json", R"({"name": "Open"})");
  auto& item = Make<UnlockableItem>("Item");
  // Nothing unlocks the item by default here, so it starts locked.
  item.Initialize();
  GameObject& box = GameObject::Create("Box");
  box.AddComponent<engine::MeshRenderer>();
  auto& view = box.AddComponent<Example::UnlockableBox>();
  view._locked = engine::Resources::Load<engine::Material>("materials/Locked");
  view._unlocked = engine::Resources::Load<engine::Material>("materials/Open");
  view._unlockableItem = engine::Ref<UnlockableItem>(item);
  Frames(1);
  EXPECT_EQ(box.GetComponent<engine::MeshRenderer>()->GetMaterial()->name, "Locked");
  // No frame is stepped before the next check: the box must react to the unlock itself, not poll
  // for it in an update.
  item.OnUnlock();
  EXPECT_EQ(box.GetComponent<engine::MeshRenderer>()->GetMaterial()->name, "Open");
}

}  // namespace
}  // namespace Kestrolane::SimpleGame

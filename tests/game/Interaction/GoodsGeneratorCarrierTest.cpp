/*
 * Follows goods through a generator's rack: the first filling puts them on the points, the player
 * carries them off, and a truck on a dock refills the rack. SetUp builds the store, the generator
 * and a player parked outside the trigger; the tests then move colliders and step frames, 64 to a
 * second. Contacts need physics steps and transfers wait 0.1 s, so the frame counts decide what a
 * check sees. The last tests hold the first filling back with the tutorial camera, and destroy the
 * generator during that wait.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shipper.h"
#include "game/Interaction/TriggerShipper.h"
#include "game/Item/Goods.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// A generator of four points on a 2 × 2 × 2 trigger at the origin in store 1, and the player (a
// stack of 3, with a collider) waiting at (10, 0, 0).
class GeneratorCarrierTest : public testing::PlayerFigureTest {
 protected:
  void SetUp() override {
    Write(
        "templates/Water.template.json",
        R"({"objects": [{"name": "Water", "components": [{"type": "Goods", "fields": {"StepInventory": 0.3}}]}]})");
    Write(
        "templates/Garbage.template.json",
        R"({"objects": [{"name": "Garbage", "components": [{"type": "Goods", "fields": {"_shelfType": 4}}]}]})");
    Write(
        "templates/Cart.template.json",
        R"({"objects": [{"name": "Cart", "components": [{"type": "Goods", "fields": {"_shelfType": 18}}]}]})");
    // The level number ends the key of the first-visit flag, so the tests read "TakeGoodFirst1".
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save.LevelGame = 1;
    save.Initialize();
    game = &engine::GameObject::Create("Game").AddComponent<Game>();
    auto config = std::make_shared<GoodGeneralConfig>();
    config->GoodRemainToFill = 0.5f;
    game->GoodGeneralConfig = config;

    engine::GameObject& object = engine::GameObject::Create("Generator");
    // The object stays off until the trigger, points, templates and listeners are in place, so the
    // generator first turns on fully set up.
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    generator = &object.AddComponent<GoodsGenerator>();
    for (int i = 0; i < 4; ++i) {
      auto& point = engine::GameObject::Create("Point" + std::to_string(i)).AddComponent<GoodsTargetPoint>();
      // The points lie at x = 0, 0.2, 0.4 and 0.6, in the order the generator receives them; the
      // tests index `points` by that order.
      point.GetTransform().SetPosition({static_cast<float>(i) * 0.2f, 0, 0});
      points.emplace_back(&point);
    }
    EXPECT_TRUE(testing::SetEditorField(*generator, "_spawnPoints", points));
    EXPECT_TRUE(testing::SetEditorField(
        *generator, "_prefabs", std::vector{engine::Resources::Load<engine::Template>("templates/Water")}));
    generator->Entered() += [this] { ++entered; };
    generator->Exited() += [this] { ++exited; };
    generator->TakeGoodFirst += [this] { ++firstVisits; };
    object.SetActive(true);

    player = &MakePlayer(
        3, [](engine::GameObject& figure) { figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
    player->GetTransform().SetPosition({10, 0, 0});
  }

  // The first filling is over and every goods has landed.
  void WaitForFullRack() {
    // 64 frames cover the one-second wait, two more let the filling start, and 20 outlast the 0.15
    // s jump, which takes about ten.
    Frames(64 + 2 + 20);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(generator->IsFull());
  }
  // `name` must be one of the templates SetUp wrote, with a Goods on its root, because the
  // component is dereferenced unchecked.
  Goods& Make(const char* name) {
    return *engine::Instantiate(*engine::Resources::Load<engine::Template>(std::string("templates/") + name))
                .GetComponent<Goods>();
  }
  // A point counts as occupied from the moment goods are sent to it, even while they are still in
  // the air.
  int Occupied() const {
    int count = 0;
    for (const auto& point : points) count += point->IsEmpty() ? 0 : 1;
    return count;
  }
  // Two frames: the contacts are found on the next physics step.
  void StepOn() {
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(2);
  }
  void StepOff() {
    player->GetTransform().SetPosition({10, 0, 0});
    Frames(2);
  }

  Game* game = nullptr;
  GoodsGenerator* generator = nullptr;
  Player* player = nullptr;
  std::vector<engine::Ref<GoodsTargetPoint>> points;
  int entered = 0;
  int exited = 0;
  int firstVisits = 0;
};

TEST_F(GeneratorCarrierTest, ThePlayerTakesPlacedGoodsOneByOneUntilTheStackIsFullAndLeavesTheRest) {
  WaitForFullRack();
  int taken = 0;
  generator->Taken += [&] { ++taken; };
  StepOn();
  EXPECT_EQ(firstVisits, 1);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(Store().GetInt("TakeGoodFirst1"), 1);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 1);  // the first at once, then one per 0.1 s
  // A wait of 0.1 s is 6.4 frames and so ends on the seventh. Four frames are too few for the
  // second item, eight are enough, and 20 more bring the third and the refusal of the fourth.
  Frames(4);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 1);
  Frames(4);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 2);
  Frames(20);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 3);
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(Occupied(), 1);  // the full stack refuses the last one
  // Goods leave from the front of the list, so the refused one is on the last point.
  EXPECT_TRUE(points[0]->IsEmpty());
  EXPECT_FALSE(points[3]->IsEmpty());

  StepOff();
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(generator->IsTaking());
  StepOn();  // the first visit of this store is counted once
  EXPECT_EQ(firstVisits, 1);
  EXPECT_EQ(entered, 2);
}

TEST_F(GeneratorCarrierTest, GarbageOnTopOrCarriedCartsGetNoGoods) {
  WaitForFullRack();
  ASSERT_TRUE(player->Inventory()->TryAddGoods(&Make("Garbage")));
  Frames(20);
  StepOn();
  // Four waits of seven frames fit in here, so the unchanged count comes from the garbage and not
  // from lack of time.
  Frames(30);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 1);
  EXPECT_EQ(Occupied(), 4);
  EXPECT_TRUE(generator->IsTaking());  // still passing: binning the garbage lets goods through
  player->Inventory()->RemoveAndDestroy(player->Inventory()->Items().back().Get());
  Frames(2);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 1);
  // The count is 1 both before and after the garbage goes, so the shelf type is what proves that
  // water took its place.
  EXPECT_EQ(player->Inventory()->Items().back()->GetShelfType(), Item::ShelfType::Water);
  StepOff();

  player->Inventory()->ResetInventory();
  ASSERT_TRUE(player->ManagerCart()->TryAddGoods(&Make("Cart")));
  // Clearing the saved flag lets the first-visit event come again, which is why `firstVisits`
  // reaches 2 below.
  Store().SetInt("TakeGoodFirst1", 0);
  // Water was taken earlier in this test, so the rack is no longer full and the check compares
  // with the present count.
  const int before = Occupied();
  StepOn();
  Frames(30);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 0);
  EXPECT_EQ(Occupied(), before);
  // Carts differ from garbage here: with garbage on top the generator keeps trying, with a cart it
  // is not taking at all.
  EXPECT_FALSE(generator->IsTaking());
  EXPECT_EQ(firstVisits, 2);  // the flag and Entered still come
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(Store().GetInt("TakeGoodFirst1"), 1);
}

TEST_F(GeneratorCarrierTest, AShipperFillsTheRackOneByOneAndThenFeedsNothing) {
  WaitForFullRack();
  for (const auto& point : points) point->Clear();
  int filled = 0;
  // Subscribing after the first filling keeps anything that filling raised out of the count.
  generator->Filled += [&] { ++filled; };
  auto& dock = engine::GameObject::Create("Dock");
  // The dock stands 20 units from the generator, so the truck touches the dock's trigger alone and
  // reaches the rack through the TriggerShipper's reference.
  dock.GetTransform().SetPosition({0, 0, 20});
  dock.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
  dock.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  EXPECT_TRUE(testing::SetEditorField(dock.AddComponent<TriggerShipper>(), "_goodsGenerator",
                                      engine::Ref<GoodsGenerator>(generator)));
  auto& truck = engine::GameObject::Create("Truck");
  truck.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
  truck.AddComponent<Shipper>();
  truck.GetTransform().SetPosition({0, 0, 20});
  Frames(2);
  EXPECT_EQ(Occupied(), 1);
  Frames(16);  // each wait of 0.1 s ends on the first frame after it: seven frames
  EXPECT_EQ(Occupied(), 3);
  // Long enough for the fourth item and several further tries; `filled` stays at 1 although the
  // truck never leaves.
  Frames(64);
  EXPECT_EQ(Occupied(), 4);
  EXPECT_EQ(filled, 1);
}

TEST_F(GeneratorCarrierTest, NoGoodsLeavesBeforeItHasLanded) {
  Frames(64 + 2);  // the first filling has just sent every goods on its jump
  ASSERT_EQ(Occupied(), 4);
  StepOn();
  // All four points are occupied, but StepOn used only two of the jump's roughly ten frames, so
  // nothing may be taken yet.
  EXPECT_EQ(player->Inventory()->ItemsCount(), 0);
  Frames(20);  // the jump of 0.15 s is over
  EXPECT_GE(player->Inventory()->ItemsCount(), 1);
}

TEST_F(GeneratorCarrierTest, TheFirstFillingWaitsForTheOpeningConfettiAndTheTutorialCamera) {
  auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<SystemTutorial>();
  game->SystemTutorial = engine::Ref<SystemTutorial>(&tutorial);
  tutorial.SetHoldCameraMove(true);
  generator->ShowEffectOpenZone();
  EXPECT_TRUE(generator->DelayShow());
  // Two seconds are twice the usual wait before the first filling, so the empty rack is due to the
  // held camera.
  Frames(128);
  EXPECT_EQ(Occupied(), 0);
  tutorial.SetHoldCameraMove(false);
  Frames(2);
  EXPECT_TRUE(generator->DelayShow());
  EXPECT_EQ(Occupied(), 0);
  // Releasing the camera does not end the delay at once: it still holds after two frames and is
  // over 64 frames later.
  Frames(64);
  EXPECT_FALSE(generator->DelayShow());
  // No such effect exists in this test, so the warning is the evidence that the confetti was
  // requested.
  EXPECT_THAT(Messages(engine::LogLevel::Warning),
              ::testing::Contains("Effect <FX_ConfettiRainbow> not found!"));
  Frames(1);
  EXPECT_EQ(Occupied(), 4);
}

TEST_F(GeneratorCarrierTest, AGeneratorDestroyedWhileItsOpeningWaitsLeavesNothingBehind) {
  auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<SystemTutorial>();
  game->SystemTutorial = engine::Ref<SystemTutorial>(&tutorial);
  tutorial.SetHoldCameraMove(true);
  generator->ShowEffectOpenZone();
  // `generator` must not be used after this; the rest of the test reads the log.
  engine::GameObject::Destroy(generator->GetGameObject());
  Frames(2);
  tutorial.SetHoldCameraMove(false);
  // The preceding test has its confetti within 66 frames of the release, so 80 would be enough for
  // a surviving wait to show itself.
  Frames(80);
  // The wait and the confetti died with it: no effect was asked for.
  EXPECT_THAT(Messages(engine::LogLevel::Warning),
              ::testing::Not(::testing::Contains("Effect <FX_ConfettiRainbow> not found!")));
}

}  // namespace
}  // namespace Kestrolane

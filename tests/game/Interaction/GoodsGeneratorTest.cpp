/*
 * Covers when a generator fills its points, when it asks for more goods, and how fast refills and
 * trucks supply them. MakeGenerator builds one with a chosen number of points, and Clear or
 * SetModel on those points sets up a shortage or ends it. CheckListSpawnEmpty then compares the
 * rack with the store's limit, and a shortage raises NeedFillGoods and switches on the shared hint
 * object. Time moves in fixed frames, 64 to a second, so most counts sit just before or just after
 * an expected moment.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Interaction/AutoFillGoods.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shipper.h"
#include "game/Interaction/TriggerShipper.h"
#include "game/Item/Goods.h"
#include "game/Manual/TimeLineStore.h"
#include "game/Systems/Game.h"
#include "packages/timeline/TimelinePlayer.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

// A generator of N goods points with one goods template, in a store whose GoodRemainToFill is 0.5.
class GeneratorTest : public testing::GameTest {
 protected:
  void SetUp() override {
    Write("templates/Water.template.json",
          R"({"objects": [{"id": 1, "name": "Water", "components": [{"id": 2, "type": "Goods"}]}]})");
    auto config = std::make_shared<GoodGeneralConfig>();
    config->GoodRemainToFill = 0.5f;
    game = &engine::GameObject::Create("Game").AddComponent<Game>();
    game->GoodGeneralConfig = config;
    hint = &engine::GameObject::Create("Hint");
    // The hint starts switched off, so finding it active later means a generator turned it on.
    hint->SetActive(false);
    game->TimeLineFill = engine::Ref<engine::GameObject>(*hint);
  }

  GoodsGenerator& MakeGenerator(int points, bool autoFill = false) {
    engine::GameObject& object = engine::GameObject::Create("Generator");
    object.SetActive(false);
    GoodsGenerator& generator = object.AddComponent<GoodsGenerator>();
    std::vector<engine::Ref<GoodsTargetPoint>> list;
    for (int i = 0; i < points; ++i) {
      auto& point = engine::GameObject::Create("Point" + std::to_string(i)).AddComponent<GoodsTargetPoint>();
      // The points stand at z = 50, away from the dock and the movers near the origin.
      point.GetTransform().SetPosition({static_cast<float>(i), 0, 50});
      list.emplace_back(&point);
    }
    EXPECT_TRUE(testing::SetEditorField(generator, "_spawnPoints", list));
    EXPECT_TRUE(testing::SetEditorField(
        generator, "_prefabs", std::vector{engine::Resources::Load<engine::Template>("templates/Water")}));
    // AutoFillGoods has to be added before the object turns on, together with the points and
    // templates.
    if (autoFill) object.AddComponent<AutoFillGoods>();
    object.SetActive(true);
    // The parameter hides the member of the same name, hence `this->`. Occupied and the tests see
    // the points of the generator made last.
    this->points = list;
    return generator;
  }

  int Occupied() const {
    int count = 0;
    for (const auto& point : points) count += point->IsEmpty() ? 0 : 1;
    return count;
  }
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(testing::kFrame);
  }

  Game* game = nullptr;
  engine::GameObject* hint = nullptr;
  std::vector<engine::Ref<GoodsTargetPoint>> points;
};

TEST_F(GeneratorTest, ItFillsAfterASecondAndAsksForARefillFromTheSixthEmptyPointOfTen) {
  GoodsGenerator& generator = MakeGenerator(10);
  int needs = 0;
  generator.NeedFillGoods += [&] { ++needs; };
  Frames(63);
  EXPECT_EQ(Occupied(), 0);
  Frames(3);  // the second's wait, then the camera check on the next frame
  EXPECT_EQ(Occupied(), 10);

  for (int i = 0; i < 5; ++i) points[static_cast<size_t>(i)]->Clear();
  // This call acts as well as answers: when it returns true it also raises NeedFillGoods and shows
  // the hint. Five of ten left is 0.5, exactly the limit and not yet a shortage; the sixth removal
  // leaves 0.4.
  EXPECT_FALSE(generator.CheckListSpawnEmpty());
  EXPECT_FALSE(hint->ActiveSelf());
  points[5]->Clear();
  EXPECT_TRUE(generator.CheckListSpawnEmpty());
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_EQ(needs, 1);
}

// The fill hint plays on the hint object the generators switch on: it replays while any of them
// needs goods and switches itself off the first time none does.
TEST_F(GeneratorTest, TheFillHintReplaysWhileAGeneratorNeedsGoodsAndSwitchesOffOnceNoneDoes) {
  auto& player = hint->AddComponent<timeline::TimelinePlayer>();
  player.SetDuration(0.5f);
  hint->AddComponent<TimeLineStore>().director = engine::Ref<timeline::TimelinePlayer>(&player);
  GoodsGenerator& generator = MakeGenerator(10);
  // MakeGenerator does not enter the generator in the game's list, so the test does it before the
  // hint starts playing.
  game->GoodsSpawners.emplace_back(&generator);
  Frames(66);
  ASSERT_EQ(Occupied(), 10);
  for (int i = 0; i < 6; ++i) points[static_cast<size_t>(i)]->Clear();
  ASSERT_TRUE(generator.CheckListSpawnEmpty());  // switches the hint on
  ASSERT_TRUE(hint->ActiveSelf());
  Frames(100);  // two plays' ends: the generator still needs goods each time
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_TRUE(player.IsPlaying());
  // A point is occupied as soon as it has a model, so lending the goods of point 9 to six others
  // ends the shortage without creating any.
  for (int i = 0; i < 6; ++i) points[static_cast<size_t>(i)]->SetModel(points[9]->Model());
  EXPECT_FALSE(generator.CheckListSpawnEmpty());
  // 46 frames are 0.72 s, longer than one play of 0.5 s, so the end of a play is sure to fall
  // within them.
  Frames(46);  // the play ends and no generator needs goods
  EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(GeneratorTest, ARefillOverEightPointsTakesItsFifthOfASecondPerPointWhateverIsEmpty) {
  GoodsGenerator& generator = MakeGenerator(8, true);
  Frames(70);
  ASSERT_EQ(Occupied(), 8);
  // The refill spends 0.2 s on each point, occupied or not, so the last is reached after 7 × 0.2 =
  // 1.4 s, or 89.6 frames: still empty at 89, filled by 91. Seven of eight is above the limit of
  // 0.5, so the request is raised by hand.
  points[7]->Clear();
  generator.NeedFillGoods.Raise();  // the generator's AutoFillGoods answers
  Frames(89);                       // 1.39 s: seven points passed, the last not reached yet
  EXPECT_TRUE(points[7]->IsEmpty());
  Frames(2);
  EXPECT_FALSE(points[7]->IsEmpty());
}

TEST_F(GeneratorTest, AShipperFeedsOneGoodsPerTenthOfASecondAndOnlyAShipperLeavingStopsIt) {
  // Twenty points leave room for everything fed below, at most 1 + 12 while it is being measured,
  // so a full rack cannot hide a feed that is too fast.
  GoodsGenerator& generator = MakeGenerator(20);
  Frames(70);
  for (const auto& point : points) point->Clear();
  auto& zone = engine::GameObject::Create("Dock");
  zone.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
  zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  EXPECT_TRUE(testing::SetEditorField(zone.AddComponent<TriggerShipper>(), "_goodsGenerator",
                                      engine::Ref<GoodsGenerator>(&generator)));
  auto mover = [&](const char* name, bool shipper) -> engine::GameObject& {
    auto& object = engine::GameObject::Create(name);
    object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    if (shipper) object.AddComponent<Shipper>();
    // Each mover is created at the origin, inside the dock, but is parked outside before a frame
    // runs, so no contact arises.
    object.GetTransform().SetPosition({10, 0, 10});
    return object;
  };
  engine::GameObject& truck = mover("Truck", true);
  engine::GameObject& passer = mover("Passer", false);
  engine::GameObject& second = mover("Truck2", true);
  Frames(2);

  truck.GetTransform().SetPosition({0, 0, 0});
  passer.GetTransform().SetPosition({0, 0, 0});
  Frames(2);
  const int first = Occupied();
  EXPECT_EQ(first, 1);
  second.GetTransform().SetPosition({0, 0, 0});  // replaces the running feed
  passer.GetTransform().SetPosition({10, 0, 10});
  Frames(64);  // one second: about ten more, not twenty
  // The lower bound fails if the passer's leaving stopped the feed, the upper one if both trucks
  // fed side by side.
  EXPECT_GE(Occupied(), first + 10);
  EXPECT_LE(Occupied(), first + 12);

  // The first truck is still on the dock, yet the feed ends, because any shipper that leaves stops
  // it.
  second.GetTransform().SetPosition({10, 0, 10});
  Frames(2);
  const int stopped = Occupied();
  // Half a second would have brought about four more goods had the feed gone on.
  Frames(32);
  EXPECT_EQ(Occupied(), stopped);
}

}  // namespace
}  // namespace Kestrolane

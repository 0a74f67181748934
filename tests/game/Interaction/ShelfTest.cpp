/*
 * Checks how a shelf places, refuses and restores goods, how it picks a cashier for a customer,
 * and how the store coordinator registers opened shelves. The first fixture builds the shelf by
 * hand, sets its editor fields and then initialises it, so a test can add goods straight away and
 * compare positions, parents and log messages. The second leaves initialisation to the test,
 * because a saved goods list has to reach the zone first. In both, a goods list passes between
 * shelf and zone, and tests read it back from the zone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shelf.h"
#include "game/Item/Goods.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using Type = Item::ItemType;

// A grid shelf of R rows, C columns and L layers with its zone, its goods under a holder object.
class ShelfGridTest : public testing::FrameTest {
 protected:
  Shelf& MakeShelf(int32_t rows, int32_t columns, int32_t layers, bool withZone = true) {
    engine::GameObject& start = engine::GameObject::Create("Start");
    // A start point that is nonzero on each axis makes a position that ignores it fail the
    // comparison.
    start.GetTransform().SetLocalPosition({0.5f, 0.1f, 0.2f});
    ItemHolderOptions options;
    options._rowNumber = rows;
    options._columnNumber = columns;
    options._layersNumber = layers;
    options._startItemPoint = engine::Ref<engine::GameObject>(start);
    options._rowStepX = 1.0f;
    options._columnStep = {0.0f, 0.5f, 0.25f};
    options._layerStepY = 2.0f;
    options._layerStepZ = 0.1f;
    // The options, holder and zone are set before InitShelf, which already looks at the zone:
    // without one it logs a warning during this call.
    Shelf& shelf = Make<Shelf>("Shelf");
    EXPECT_TRUE(testing::SetEditorField(shelf, "_options", options));
    holder = &engine::GameObject::Create("Holder");
    EXPECT_TRUE(testing::SetEditorField(shelf, "_holder", engine::Ref<engine::GameObject>(*holder)));
    // With withZone false the member `zone` is left as it was, so after a second call it may still
    // point at an earlier shelf's zone.
    if (withZone) {
      zone = &Make<ZonePurchase>("Zone");
      EXPECT_TRUE(testing::SetEditorField(shelf, "_zonePurchase", engine::Ref<ZonePurchase>(zone)));
    }
    shelf.InitShelf();
    return shelf;
  }

  Goods& MakeGoods(Type type = Type::Coke) {
    Goods& goods = Make<Goods>("Goods" + std::to_string(++made));
    goods.SetItemType(type);
    return goods;
  }

  ZonePurchase* zone = nullptr;
  engine::GameObject* holder = nullptr;
  int made = 0;
};

TEST_F(ShelfGridTest, TheSeventhGoodsOfATwoByThreeByTwoGridLandsInRowTwoColumnZero) {
  Shelf& shelf = MakeShelf(2, 3, 2);
  std::vector<Goods*> placed;
  // Goods fill columns first, then rows, then layers. With three columns, index 6 gives row 6 / 3
  // = 2 and column 0, while index 4 gives row 1 and column 1.
  for (int i = 0; i < 7; ++i) {
    placed.push_back(&MakeGoods());
    ASSERT_TRUE(shelf.TryAddGoods(placed.back()));
  }
  // Row 2 is the first row of the second layer: y adds two column steps and a layer step, z only a
  // layer z step (its row within the layer is 0).
  testing::ExpectNear(placed[6]->TargetLocalPosition(), {0.5f, 0.1f + 2 * 0.5f + 2.0f, 0.2f + 0.1f}, 1e-5f);
  // The second goods of row 1 (n = 4, still the first layer).
  testing::ExpectNear(placed[4]->TargetLocalPosition(), {1.5f, 0.6f, 0.45f}, 1e-5f);
  // Placed goods hang under the holder object, not under the shelf itself.
  EXPECT_EQ(placed[6]->GetTransform().Parent(), &holder->GetTransform());
}

TEST_F(ShelfGridTest, AFullShelfRefusesAndZeroLayersCountAsOne) {
  struct Case {
    int32_t layers;
    int32_t capacity;
  };
  // Capacity is rows * columns * layers: 2 * 3 * 2 = 12. A layer count of 0 still leaves one
  // usable layer, so it holds 6, the same as a count of 1.
  for (const Case& c : {Case{2, 12}, Case{0, 6}, Case{1, 6}}) {
    SCOPED_TRACE(c.layers);
    Shelf& shelf = MakeShelf(2, 3, c.layers);
    for (int i = 0; i < c.capacity; ++i) ASSERT_TRUE(shelf.TryAddGoods(&MakeGoods()));
    EXPECT_TRUE(shelf.IsFull());
    // A full shelf reports no free position even when no goods are passed in.
    EXPECT_FALSE(shelf.IsCheckPositionAvailable(nullptr));
    Goods& extra = MakeGoods();
    EXPECT_FALSE(shelf.TryAddGoods(&extra));
    EXPECT_EQ(shelf.GoodsCount(), c.capacity);
    // A refused goods must be left untouched: it gets no parent, and the count stays at capacity.
    EXPECT_EQ(extra.GetTransform().Parent(), nullptr);
  }
}

TEST_F(ShelfGridTest, TheZoneGetsTheKindsBottomFirstAndAShelfWithoutAZoneSaysSo) {
  Shelf& shelf = MakeShelf(2, 3, 1);
  shelf.TryAddGoods(&MakeGoods(Type::Coke));
  shelf.TryAddGoods(&MakeGoods(Type::Pepsi));
  EXPECT_THAT(zone->GoodsListItemType(), ElementsAre(Type::Coke, Type::Pepsi));

  Shelf& orphan = MakeShelf(2, 3, 1, false);
  // ElementsAre matches the whole warning log, so this also proves that the first shelf, which has
  // a zone, logged no warning.
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), ElementsAre("Zone purchase null ref in shelf"));
  // A missing zone doesn't stop the goods from being placed; the add succeeds and an error is
  // logged.
  EXPECT_TRUE(orphan.TryAddGoods(&MakeGoods()));
  EXPECT_THAT(log.Messages(engine::LogLevel::Error), ElementsAre("please add ZonePurchase at Shelf Shelf"));
}

TEST_F(ShelfGridTest, ACustomerGetsTheDeskWithTheMostEmptyPointsAndOnlyWithMoreThanThree) {
  // No customer is assigned to the points, so a desk's empty count equals the number of points it
  // was built with.
  auto desk = [this](int points) {
    std::vector<engine::Ref<ClientTargetPoint>> line;
    for (int i = 0; i < points; ++i) line.emplace_back(&Make<ClientTargetPoint>("Point"));
    Cashier& cashier = Make<Cashier>("Desk");
    EXPECT_TRUE(testing::SetEditorField(cashier, "_clientWaitPoints", line));
    return engine::Ref<Cashier>(&cashier);
  };
  const engine::Ref<Cashier> three = desk(3), four = desk(4), five = desk(5), alsoFive = desk(5);
  EXPECT_EQ(three->CountPointEmpty(), 3);
  // Three empty points are not enough, since the count has to exceed 3; four is the smallest that
  // qualifies.
  EXPECT_EQ(Shelf::GetCashier({three}), nullptr);
  EXPECT_EQ(Shelf::GetCashier({three, four}), four.Get());
  // On a tie at five, the desk that comes first in the list wins.
  EXPECT_EQ(Shelf::GetCashier({four, five, alsoFive}), five.Get());
  EXPECT_EQ(Shelf::GetCashier({}), nullptr);
}

// A store's coordinator with two goods templates and a customer spawner, over a content folder.
class ShelfStoreTest : public testing::GameTest {
 protected:
  void SetUp() override {
    // The number is written into the template as the item type, 0 for Coke and 1 for Pepsi; the
    // warning about a dropped goods prints the same number.
    for (const auto& [name, type] : {std::pair{"Coke", 0}, std::pair{"Pepsi", 1}}) {
      Write(std::string("templates/") + name + ".template.json",
            std::string(R"({"objects": [{"id": 1, "name": ")") + name +
                R"(", "components": [{"id": 2, "type": "Goods", "fields": {"_itemType": )" +
                std::to_string(type) + "}}]}]}");
    }
    game = &engine::GameObject::Create("Game").AddComponent<Game>();
    game->ListAllGoods = {engine::Resources::Load<engine::Template>("templates/Coke"),
                          engine::Resources::Load<engine::Template>("templates/Pepsi")};
    spawner = &engine::GameObject::Create("Spawner").AddComponent<ClientSpawner>();
    EXPECT_TRUE(testing::SetEditorField(*game, "_clientSpawner", engine::Ref<ClientSpawner>(spawner)));
  }

  // Builds one row and one layer, so `columns` is the capacity. InitShelf is not called here, and
  // `zone` ends up pointing at the zone of the latest shelf made.
  Shelf& MakeShelf(int32_t columns, Item::ShelfType type = Item::ShelfType::None) {
    ItemHolderOptions options;
    options._rowNumber = 1;
    options._columnNumber = columns;
    options._layersNumber = 1;
    Shelf& shelf = engine::GameObject::Create("Shelf" + std::to_string(++made)).AddComponent<Shelf>();
    shelf.ShelfType = type;
    EXPECT_TRUE(testing::SetEditorField(shelf, "_options", options));
    zone = &engine::GameObject::Create("Zone").AddComponent<ZonePurchase>();
    EXPECT_TRUE(testing::SetEditorField(shelf, "_zonePurchase", engine::Ref<ZonePurchase>(zone)));
    return shelf;
  }

  Game* game = nullptr;
  ClientSpawner* spawner = nullptr;
  ZonePurchase* zone = nullptr;
  int made = 0;
};

TEST_F(ShelfStoreTest, SavedGoodsComeBackInOrderAndACopyWithoutAPlaceIsDroppedWithAWarning) {
  Shelf& shelf = MakeShelf(2);
  // Raised before InitShelf so that the shelf finds a saved list to restore. Three goods meet two
  // places: Pepsi and the first Coke fit, and the second Coke is dropped.
  zone->GoodsChanged.Raise({Type::Pepsi, Type::Coke, Type::Coke});
  shelf.InitShelf();
  StepFrames(1);

  EXPECT_EQ(shelf.GoodsCount(), 2);
  // The zone's list shrinks to the goods that were really placed, so it no longer names the
  // dropped one.
  EXPECT_THAT(zone->GoodsListItemType(), ElementsAre(Type::Pepsi, Type::Coke));
  EXPECT_THAT(Messages(engine::LogLevel::Warning),
              ::testing::Contains("Shelf Shelf1: no place for a restored 0, dropped"));
  // This fixture sets no holder, so the goods are direct children of the shelf and can be counted
  // there.
  EXPECT_EQ(shelf.GetTransform().ChildCount(), 2u);  // the dropped copy is gone
}

TEST_F(ShelfStoreTest, OpenedShelvesAreRegisteredWiredAndListedOncePerType) {
  Shelf& drinks = MakeShelf(2, Item::ShelfType::Coca);
  Shelf& moreDrinks = MakeShelf(2, Item::ShelfType::Coca);
  Shelf& bought = MakeShelf(2, Item::ShelfType::Pepsi);
  game->OpenZone(&drinks);
  game->OpenZone(&moreDrinks);
  // A shelf reported through OnSpawned must end up registered just like those passed to OpenZone.
  game->OnSpawned(&bought);

  EXPECT_EQ(game->Shelves().size(), 3u);
  EXPECT_EQ(game->TempShelves.size(), 3u);
  // The second Coca shelf is registered but not listed, because its type is already represented by
  // the first one opened; three shelves give two entries.
  EXPECT_THAT(game->ListAvailableProducts,
              ElementsAre(engine::Ref<Shelf>(&drinks), engine::Ref<Shelf>(&bought)));
  EXPECT_EQ(drinks.ClientSpawner(), spawner);
  // A type with no sprite set up yields a default sprite.
  EXPECT_EQ(game->GetSpriteByShelfType(Item::ShelfType::Snack), engine::ui::Sprite());

  auto& generator = engine::GameObject::Create("Generator").AddComponent<GoodsGenerator>();
  game->OpenZone(&generator);
  EXPECT_THAT(game->GoodsSpawners, ElementsAre(engine::Ref<GoodsGenerator>(&generator)));
  // Opening a generator goes to its own list and must leave the shelf count at 3.
  EXPECT_EQ(game->Shelves().size(), 3u);
}

}  // namespace
}  // namespace Kestrolane

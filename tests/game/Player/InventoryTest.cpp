/*
 * Checks the goods stack a carrier holds: how its height follows the step of each item, when it
 * refuses goods, and which item each way of taking returns. Goods added through TryAddGoods fly to
 * their slot, so tests that compare item positions step frames first, while SpawnPosition and the
 * count change at once. The fixture records the Filled and ItemTaken events, which lets a test
 * tell a removal that announces itself from a silent one.
 */
#include "game/Player/Inventory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Interaction/IShelf.h"
#include "game/Item/Goods.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Shelf = Item::ShelfType;

// A station that has room for the goods of one kind only.
class RoomFor : public IShelf {
 public:
  explicit RoomFor(Item::ItemType kind) : _kind(kind) {}
  // Reads the goods without a null check, so it must be handed a real item.
  bool IsCheckPositionAvailable(Goods* goods) override { return goods->GetItemType() == _kind; }

 private:
  Item::ItemType _kind;
};

// A stack whose holder sits 0.5 above its carrier, and goods to put on it.
class InventoryTest : public testing::FrameTest {
 protected:
  // The carrier stays inactive until its holder and capacity are set, so the stack wakes fully
  // wired. Parenting with false keeps the holder's local values, and the 0.5 offset then appears
  // in every expected height below.
  InventoryTest() {
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    auto& carrier = engine::GameObject::Create("Carrier");
    carrier.SetActive(false);
    holder = &engine::GameObject::Create("Holder");
    holder->GetTransform().SetParent(&carrier.GetTransform(), false);
    holder->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    inventory = &carrier.AddComponent<Inventory>();
    inventory->_itemsHolder = engine::Ref<engine::GameObject>(holder);
    inventory->ChangeCapacity(3);
    carrier.SetActive(true);
    inventory->Filled += [this](engine::Vector3 at) { filled.push_back(at); };
    inventory->ItemTaken += [this] { ++taken; };
  }

  // The step is the height the item adds to the stack. Shelf type and kind are set separately,
  // since some lookups match on one and some on both.
  Goods& MakeGoods(float step, Shelf shelf = Shelf::Snack, Item::ItemType kind = Item::ItemType::Chootos) {
    Goods& goods = Make<Goods>("Goods");
    goods.StepInventory = step;
    goods.SetShelfType(shelf);
    goods.SetItemType(kind);
    return goods;
  }

  engine::GameObject* holder = nullptr;
  Inventory* inventory = nullptr;
  std::vector<engine::Vector3> filled;
  int taken = 0;
};

// Filled carries the next free position: 0.5 + 3 × 0.25 = 1.25. The refused fourth item raises no
// further event.
TEST_F(InventoryTest, ACapacityOfThreeFillsOnceOnTheThirdAndRefusesTheFourth) {
  EXPECT_EQ(inventory->SpawnPosition().y, 0.5f);  // the holder's own offset
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(inventory->TryAddGoods(&MakeGoods(0.25f)));
  ASSERT_EQ(filled.size(), 1u);
  testing::ExpectNear(filled[0], {0.0f, 1.25f, 0.0f}, 1e-6f);
  EXPECT_FALSE(inventory->TryAddGoods(&MakeGoods(0.25f)));
  EXPECT_EQ(inventory->ItemsCount(), 3);
  EXPECT_EQ(filled.size(), 1u);
  EXPECT_EQ(&inventory->Items()[0]->GetTransform().Parent()->GetGameObject(), holder);
}

// With three items held against a capacity of 2, IsFull is false although TryAddGoods refuses.
// IsFull alone therefore does not tell whether an add will succeed.
TEST_F(InventoryTest, ACapacityLoweredBelowTheCountIsNotFullYetRefusesMore) {
  for (int i = 0; i < 3; ++i) inventory->TryAddGoods(&MakeGoods(0.25f));
  inventory->ChangeCapacity(2);
  EXPECT_FALSE(inventory->IsFull());
  EXPECT_FALSE(inventory->TryAddGoods(&MakeGoods(0.25f)));
}

TEST_F(InventoryTest, GoodsStackWithTheirOwnStepsAndTakingTheLowerOneDropsTheUpperAtOnce) {
  Goods& lower = MakeGoods(0.3f);
  Goods& upper = MakeGoods(0.5f);
  inventory->TryAddGoods(&lower);
  inventory->TryAddGoods(&upper);
  EXPECT_NEAR(inventory->SpawnPosition().y, 0.5f + 0.8f, 1e-6f);
  Step(20);  // the flights land
  const float upperY = upper.GetTransform().Position().y;
  EXPECT_NEAR(upperY, 0.5f + 0.3f + 0.5f, 1e-5f);

  inventory->RemoveGoods(&lower);
  EXPECT_NEAR(inventory->SpawnPosition().y, 0.5f + 0.5f, 1e-6f);
  EXPECT_NEAR(upper.GetTransform().Position().y, upperY - 0.3f, 1e-5f);
  EXPECT_THAT(inventory->Items(), ElementsAre(engine::Ref<Goods>(upper)));
  EXPECT_EQ(taken, 1);
}

// With no shelf given, the requested type is ignored: Snack is asked for and the Donut on top
// comes back. It is removed and announced, leaving the slot at 0.5 + 0.2 = 0.7.
TEST_F(InventoryTest, GetGoodsWithoutAShelfPopsTheTopWhateverItsType) {
  Goods& bottom = MakeGoods(0.2f, Shelf::Snack);
  Goods& top = MakeGoods(0.4f, Shelf::Donut);
  inventory->TryAddGoods(&bottom);
  inventory->TryAddGoods(&top);
  EXPECT_EQ(inventory->GetGoods(Shelf::Snack, nullptr), &top);
  EXPECT_NEAR(inventory->SpawnPosition().y, 0.7f, 1e-6f);
  EXPECT_EQ(inventory->ItemsCount(), 1);
  EXPECT_EQ(taken, 1);
}

// The search runs from the top down. The top item has the wrong shelf type, the middle one is a
// kind the shelf has no room for, and the bottom one passes both tests. It is returned but stays
// in the stack, so neither the count nor ItemTaken moves.
TEST_F(InventoryTest, GetGoodsWithAShelfFindsTheTopmostItTakesAndLeavesItInTheStack) {
  Goods& wanted = MakeGoods(0.2f, Shelf::Snack, Item::ItemType::Chootos);
  inventory->TryAddGoods(&wanted);
  inventory->TryAddGoods(&MakeGoods(0.2f, Shelf::Snack, Item::ItemType::Pringles1));
  inventory->TryAddGoods(&MakeGoods(0.2f, Shelf::Donut, Item::ItemType::Chootos));
  RoomFor chootos(Item::ItemType::Chootos);
  EXPECT_EQ(inventory->GetGoods(Shelf::Snack, &chootos), &wanted);
  EXPECT_EQ(inventory->ItemsCount(), 3);

  RoomFor full(Item::ItemType::Spam);
  const engine::Vector3 slot = inventory->SpawnPosition();
  EXPECT_EQ(inventory->GetGoods(Shelf::Snack, &full), nullptr);
  EXPECT_EQ(inventory->ItemsCount(), 3);
  EXPECT_EQ(inventory->SpawnPosition().y, slot.y);
  EXPECT_EQ(taken, 0);
}

// Matching is by kind, whatever the shelf type, and a match is removed. The slot goes from 0.5 +
// 0.2 + 0.4 = 1.1 down to 0.7; asking for a kind that is not there returns null and takes nothing.
TEST_F(InventoryTest, GetGoodsFollowTypeTakesTheTopmostOfTheKind) {
  Goods& cake = MakeGoods(0.2f, Shelf::Cake, Item::ItemType::Donut1);
  inventory->TryAddGoods(&cake);
  inventory->TryAddGoods(&MakeGoods(0.4f));
  EXPECT_EQ(inventory->GetGoodsFollowType(Item::ItemType::Spam), nullptr);
  EXPECT_EQ(inventory->GetGoodsFollowType(Item::ItemType::Donut1), &cake);
  // The step last placed (0.4), not the cake's own.
  EXPECT_NEAR(inventory->SpawnPosition().y, 0.5f + 0.2f, 1e-6f);
  EXPECT_EQ(taken, 1);
}

// The items leave the stack at once, but their objects live until a later frame. If something else
// destroys an object in between, the pending destruction passes over it without logging an error.
// This path does not raise ItemTaken, and null is accepted.
TEST_F(InventoryTest, RemoveAndDestroyDestroysOneFrameLaterAndSkipsAGoneObject) {
  Goods& first = MakeGoods(0.2f);
  Goods& second = MakeGoods(0.2f);
  inventory->TryAddGoods(&first);
  inventory->TryAddGoods(&second);
  engine::Ref<Goods> firstRef(first);
  engine::Ref<Goods> secondRef(second);

  inventory->RemoveAndDestroy(&first);
  inventory->RemoveAndDestroy(&second);
  engine::Object::DestroyImmediate(&second.GetGameObject());
  EXPECT_EQ(inventory->ItemsCount(), 0);
  EXPECT_TRUE(firstRef);
  Step();
  Step();
  EXPECT_FALSE(firstRef);
  EXPECT_EQ(taken, 0);
  EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty());
  inventory->RemoveAndDestroy(nullptr);
}

TEST_F(InventoryTest, ResetInventoryEmptiesTheStack) {
  for (int i = 0; i < 3; ++i) inventory->TryAddGoods(&MakeGoods(0.2f));
  // Taken before the reset, because the list is empty afterwards. A Ref turns false once its
  // object is destroyed, which is how the last check sees it.
  engine::Ref<Goods> top = inventory->Items()[2];
  inventory->ResetInventory();
  EXPECT_TRUE(inventory->IsEmpty());
  EXPECT_NEAR(inventory->SpawnPosition().y, 0.5f, 1e-6f);
  Step(2);
  EXPECT_FALSE(top);
}

TEST_F(InventoryTest, AMissingGoodsIsAnArgumentError) {
  // Caught by hand because the message is checked too: it must name the argument.
  try {
    inventory->TryAddGoods(nullptr);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "goods");
  }
}

// The position passed in is raised by one unit, so y goes from 2 to 3. RemoveItem raises ItemTaken
// even though the stack is empty here.
TEST_F(InventoryTest, ShowTextMaxRaisesFilledOneUnitUp) {
  inventory->ShowTextMax({1.0f, 2.0f, 3.0f});
  ASSERT_EQ(filled.size(), 1u);
  testing::ExpectNear(filled[0], {1.0f, 3.0f, 3.0f}, 0.0f);
  inventory->RemoveItem();
  EXPECT_EQ(taken, 1);
}

}  // namespace
}  // namespace Kestrolane

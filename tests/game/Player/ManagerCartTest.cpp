/*
 * Checks the stack of carts a player pushes, which lines up along z or piles along y depending on
 * isTrolly. It leans on the goods stack beside it: that stack's capacity limits the carts, and its
 * Filled and ItemTaken events announce them. Holding at least one cart also switches the animator
 * to the pushing controller, and removing the last one switches it back.
 */
#include "game/Player/ManagerCart.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/animation/Animator.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

// Both controllers declare the same IsSpeedUp parameter, so its value has somewhere to go when one
// replaces the other.
std::shared_ptr<const engine::AnimatorController> Controller(const char* name) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  engine::AnimatorControllerParameter speedUp;
  speedUp.name = "IsSpeedUp";
  speedUp.type = engine::AnimatorControllerParameterType::Bool;
  controller->parameters = {speedUp};
  engine::AnimatorState idle;
  idle.name = "Idle";
  controller->states = {idle};
  return controller;
}

// The player figure: its goods stack of capacity 2 and its cart stack, on foot.
class ManagerCartTest : public testing::FrameTest {
 protected:
  // The figure is wired while inactive and then gets one step before the listeners are attached,
  // so events raised during start-up would not be counted. The listeners sit on the goods stack,
  // since that is where cart changes are announced.
  ManagerCartTest() {
    auto& figure = engine::GameObject::Create("Player");
    figure.SetActive(false);
    animator = &figure.AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(plain);
    holder = &engine::GameObject::Create("Carts");
    holder->GetTransform().SetParent(&figure.GetTransform(), false);
    inventory = &figure.AddComponent<Inventory>();
    // Two is also the limit for carts; ManagerCart is given no capacity of its own.
    inventory->ChangeCapacity(2);
    figure.AddComponent<Player>()._inventory = engine::Ref<Inventory>(inventory);
    carts = &figure.AddComponent<ManagerCart>();
    carts->_itemsHolder = engine::Ref<engine::GameObject>(holder);
    carts->animator = engine::Ref<engine::Animator>(animator);
    carts->playerController = plain;
    carts->playerCartController = pushing;
    figure.SetActive(true);
    Step();
    inventory->Filled += [this](engine::Vector3 at) { filled.push_back(at); };
    inventory->ItemTaken += [this] { ++taken; };
  }

  Goods& MakeCart(float step) {
    Goods& cart = Make<Goods>("Cart");
    cart.StepInventory = step;
    cart.SetItemType(Item::ItemType::Cart);
    return cart;
  }

  // Default member initialisers run before the constructor body, so both controllers exist when it
  // uses them, although they are declared below it.
  std::shared_ptr<const engine::AnimatorController> plain = Controller("Plain");
  std::shared_ptr<const engine::AnimatorController> pushing = Controller("Cart");
  engine::Animator* animator = nullptr;
  engine::GameObject* holder = nullptr;
  Inventory* inventory = nullptr;
  ManagerCart* carts = nullptr;
  std::vector<engine::Vector3> filled;
  int taken = 0;
};

// Two steps of 1.5 put the next slot at 3 along the chosen axis, and Filled reports it one unit
// higher: (0, 1, 3) for carts, (0, 4, 0) for a trolley. The second cart itself rests at 1.5,
// because a cart's own step counts only towards the one after it.
TEST_F(ManagerCartTest, CartsLineUpAlongZAndATrolleyPilesAlongY) {
  for (bool trolley : {false, true}) {
    SCOPED_TRACE(trolley ? "trolley" : "carts");
    ManagerCart& stack = *carts;
    stack.isTrolly = trolley;
    Goods& first = MakeCart(1.5f);
    Goods& second = MakeCart(1.5f);
    EXPECT_TRUE(stack.TryAddGoods(&first));
    EXPECT_TRUE(stack.TryAddGoods(&second));
    EXPECT_FALSE(stack.TryAddGoods(&MakeCart(1.5f)));  // the goods stack's capacity
    const engine::Vector3 expected =
        trolley ? engine::Vector3{0.0f, 3.0f, 0.0f} : engine::Vector3{0.0f, 0.0f, 3.0f};
    testing::ExpectNear(stack.SpawnPosition(), expected, 1e-6f);
    ASSERT_EQ(filled.size(), 1u);
    testing::ExpectNear(filled[0], expected + engine::Vector3::Up(), 1e-6f);
    Step(40);
    testing::ExpectNear(second.GetTransform().LocalPosition(),
                        trolley ? engine::Vector3{0.0f, 1.5f, 0.0f} : engine::Vector3{0.0f, 0.0f, 1.5f},
                        1e-5f);

    // GetGoods only looks at the top cart and RemoveGoods takes it off. Both passes share one
    // stack, so it has to be empty, and the recorded events cleared, before the axis changes.
    for (int i = 0; i < 2; ++i) stack.RemoveGoods(stack.GetGoods());
    EXPECT_TRUE(stack.IsEmpty());
    testing::ExpectNear(stack.SpawnPosition(), engine::Vector3::Zero(), 1e-6f);
    EXPECT_EQ(taken, 2);
    filled.clear();
    taken = 0;
  }
}

// The flag must survive the swap in both directions. It is flipped between the swaps, so the value
// checked at the end is one set while the pushing controller was in use.
TEST_F(ManagerCartTest, TheControllerSwapsKeepIsSpeedUp) {
  animator->SetBool("IsSpeedUp", true);  // on the scooter
  Goods& cart = MakeCart(1.0f);
  carts->TryAddGoods(&cart);
  EXPECT_EQ(animator->RuntimeAnimatorController(), pushing);
  EXPECT_TRUE(animator->GetBool("IsSpeedUp"));

  animator->SetBool("IsSpeedUp", false);
  carts->TryAddGoods(&MakeCart(1.0f));
  // One cart of two remains, so the pushing controller stays; only the next removal empties the
  // stack and brings the plain one back.
  carts->RemoveGoods(carts->GetGoods());
  EXPECT_EQ(animator->RuntimeAnimatorController(), pushing);
  animator->SetBool("IsSpeedUp", true);
  carts->RemoveGoods(carts->GetGoods());
  EXPECT_EQ(animator->RuntimeAnimatorController(), plain);
  EXPECT_TRUE(animator->GetBool("IsSpeedUp"));
}

TEST_F(ManagerCartTest, TakingTheTopCartLowersTheOnesAboveAtOnce) {
  carts->isTrolly = true;
  Goods& bottom = MakeCart(0.5f);
  Goods& top = MakeCart(0.5f);
  carts->TryAddGoods(&bottom);
  carts->TryAddGoods(&top);
  // The flights have to land first, or the height read next would still be changing.
  Step(40);
  const float topY = top.GetTransform().Position().y;
  EXPECT_EQ(carts->GetGoods(), &top);
  carts->RemoveGoods(&top);
  // The cart being removed is itself lowered by one step of 0.5, in the same call and with no
  // frame in between.
  EXPECT_NEAR(top.GetTransform().Position().y, topY - 0.5f, 1e-5f);
  EXPECT_EQ(carts->ItemsCount(), 1);
}

// Null throws, whereas a full stack merely answers false.
TEST_F(ManagerCartTest, AMissingCartIsAnArgumentError) {
  EXPECT_THROW(carts->TryAddGoods(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Kestrolane

#include "game/Item/Cart.h"

#include <gtest/gtest.h>

#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "packages/tween/Tweens.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

// An available cart at the origin and the player figure standing off it at x = 5.
class CartPickUpTest : public testing::PlayerFigureTest {
 protected:
  CartPickUpTest() {
    engine::GameObject& object = engine::GameObject::Create("Cart");
    object.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
    cart = &object.AddComponent<Cart>();
    cart->isAvailable = true;
    player = &MakePlayer(
        2, [](engine::GameObject& figure) { figure.AddComponent<engine::SphereCollider>().SetRadius(0.5f); });
    player->GetTransform().SetPosition({5, 0, 0});
    Frames(1);
  }

  // The figure walks onto the cart and off it again.
  void Touch() {
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(1);
    player->GetTransform().SetPosition({5, 0, 0});
    Frames(1);
  }

  int32_t Carts() const { return player->ManagerCart()->ItemsCount(); }

  Cart* cart = nullptr;
  Player* player = nullptr;
};

TEST_F(CartPickUpTest, OnlyAnEmptyHandedTouchTakesAnAvailableCartAndOnlyOnce) {
  Goods& goods = engine::GameObject::Create("Coke").AddComponent<Goods>();
  ASSERT_TRUE(player->Inventory()->TryAddGoods(&goods));
  Touch();
  EXPECT_EQ(Carts(), 0);
  EXPECT_TRUE(cart->isAvailable);

  player->Inventory()->RemoveGoods(&goods);
  Touch();
  ASSERT_EQ(Carts(), 1);
  EXPECT_FALSE(cart->isAvailable);

  // Handed on and put back on the floor: touches do nothing until it is available again.
  player->ManagerCart()->RemoveGoods(cart);
  tween::KillTarget(cart->GetTransform());
  cart->GetTransform().SetParent(nullptr, false);
  cart->GetTransform().SetPosition({0, 0, 0});
  Frames(1);
  Touch();
  EXPECT_EQ(Carts(), 0);
  cart->isAvailable = true;
  Touch();
  EXPECT_EQ(Carts(), 1);
}

TEST_F(CartPickUpTest, AFullCartStackLeavesTheCartAvailable) {
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(
        player->ManagerCart()->TryAddGoods(&engine::GameObject::Create("Trolley").AddComponent<Cart>()));
  Touch();
  EXPECT_EQ(Carts(), 2);
  EXPECT_TRUE(cart->isAvailable);
}

}  // namespace
}  // namespace Kestrolane

/*
 * Loads the game's own goods templates and checks the values and parts that other code relies on.
 * The fixture points the runtime at the content folder and registers the component types, after
 * which Copy turns a template path into a live object. Both tests end by requiring an empty log,
 * so a template that loads with a complaint fails even if its values are right.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/CaptureLogSink.h"
#include "engine/core/Runtime.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/physics/Collider.h"
#include "game/Item/Can.h"
#include "game/Item/Cart.h"
#include "game/Item/FrosterCup.h"
#include "game/Item/Garbage.h"
#include "game/Item/Goods.h"
#include "game/Item/Tomato.h"
#include "game/Systems/GameComponents.h"
#include "game/Wallet/Money.h"
#include "tests/support/RuntimeTest.h"

namespace Kestrolane {
namespace {

// The goods templates under content/, read from the content folder as the game reads them.
class GoodsTemplatesTest : public engine::testing::RuntimeTest {
 protected:
  // Options() is static because it runs before this class is constructed, to set up the base.
  GoodsTemplatesTest() : RuntimeTest(Options()) {
    // Templates name their components by type, so both sets of types must be registered before the
    // first Load.
    engine::RegisterWorldComponents();
    RegisterGameComponents();
  }

  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.contentPath = STORE_CONTENT_DIR;
    return options;
  }

  engine::GameObject* Copy(const std::string& path) {
    const auto goodsTemplate = engine::Resources::Load<engine::Template>(path);
    // A missing or broken template gives null, which lets a test report the path and the log
    // instead of stopping here.
    if (!goodsTemplate) return nullptr;
    return &engine::Instantiate(*goodsTemplate);
  }
};

// The kinds are stored by number: the numbers in the files are the save format's.
TEST_F(GoodsTemplatesTest, EachTemplateKeepsItsKindsByNumberAndItsScaleInABox) {
  struct Case {
    std::string path;
    // Plain numbers on purpose: written as enumerators, the expected values would move along with
    // a renumbered enum and the test would still pass while old saves changed meaning.
    int32_t itemType;
    int32_t shelfType;
    engine::Vector3 targetScale;
    bool isEatAtTable;
  };
  const Case cases[] = {
      {"templates/Goods/Coke", 0, 2, {0.6f, 0.6f, 0.6f}, false},
      {"templates/Goods/Pringles1", 13, 1, {0.5f, 0.5f, 0.5f}, false},
      {"templates/Goods/Donut1", 7, 6, {0.7f, 0.7f, 0.7f}, true},
      {"templates/Goods/Vegetable1", 88, 30, {0.8f, 0.8f, 0.8f}, false},
      {"templates/Goods/FrosterBlue", 30, 16, {0.6f, 0.6f, 0.6f}, true},
      {"templates/Goods/TrashDefault", 37, 4, {1.0f, 1.0f, 1.0f}, false},
      {"templates/Goods/TrashCupBlue", 38, 4, {1.0f, 1.0f, 1.0f}, false},
      {"templates/Goods/Cart", 35, 18, {1.0f, 1.0f, 1.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    engine::GameObject* copy = Copy(c.path);
    // The log messages are printed because they are where the cause of a failed load can be found.
    ASSERT_NE(copy, nullptr) << ::testing::PrintToString(log.Messages());
    const Goods* goods = copy->GetComponent<Goods>();
    ASSERT_NE(goods, nullptr);
    // For example, a new enumerator placed ahead of FrosterBlue would move it to 31, and the
    // file's 30 would then load as another kind.
    EXPECT_EQ(static_cast<int32_t>(goods->GetItemType()), c.itemType);
    EXPECT_EQ(static_cast<int32_t>(goods->GetShelfType()), c.shelfType);
    EXPECT_EQ(goods->TargetScale, c.targetScale);
    EXPECT_EQ(goods->IsEatAtTable, c.isEatAtTable);
    EXPECT_GT(goods->StepInventory, 0.0f);
    // A fresh copy has not landed in any holder, so it must not claim to be placed.
    EXPECT_FALSE(goods->IsPlaced());
  }
  // A saved 30 is a blue drink-machine cup.
  EXPECT_EQ(static_cast<Item::ItemType>(30), Item::ItemType::FrosterBlue);
  EXPECT_TRUE(log.Entries().empty());
}

// Products sell, garbage and carts do not; each template carries the goods kind it is.
TEST_F(GoodsTemplatesTest, TemplatesCarryTheirGoodsKindsAndParts) {
  EXPECT_NE(Copy("templates/Goods/Coke")->GetComponent<Can>(), nullptr);
  EXPECT_NE(Copy("templates/Goods/Vegetable1")->GetComponent<Tomato>(), nullptr);
  // The price is read through Goods, the type shared by all kinds, so no special component is
  // needed to sell an item.
  EXPECT_EQ(Copy("templates/Goods/Pringles1")->GetComponent<Goods>()->Price(), 6);
  const Garbage* garbage = Copy("templates/Goods/TrashDefault")->GetComponent<Garbage>();
  ASSERT_NE(garbage, nullptr);
  // A price of 0 is what keeps garbage from earning money.
  EXPECT_EQ(garbage->Price(), 0);

  engine::GameObject* cart = Copy("templates/Goods/Cart");
  ASSERT_NE(cart->GetComponent<Cart>(), nullptr);
  EXPECT_FALSE(cart->GetComponent<Cart>()->isAvailable)
      << "a cart is picked up only once a customer drops it";
  ASSERT_NE(cart->GetComponent<engine::Collider>(), nullptr);
  // The collider has to be a trigger so that a player can walk onto the cart, which is how it is
  // picked up.
  EXPECT_TRUE(cart->GetComponent<engine::Collider>()->IsTrigger());

  engine::GameObject* cup = Copy("templates/Goods/FrosterBlue");
  ASSERT_NE(cup->GetComponent<FrosterCup>(), nullptr);
  // The cup begins listening for completion in its start, so one step must run before the notice
  // is raised or nothing would swap.
  runtime.Step();
  cup->GetComponent<Goods>()->OnGoodsComplete();
  // The order of the children in the template matters here: child 0 is shown while the cup is
  // empty, child 1 once it is full.
  EXPECT_FALSE(cup->GetTransform().GetChild(0).GetGameObject().ActiveSelf());
  EXPECT_TRUE(cup->GetTransform().GetChild(1).GetGameObject().ActiveSelf());

  EXPECT_NE(Copy("templates/Money/Money")->GetComponent<Money>(), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Kestrolane

#include "game/Item/Goods.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "game/Item/Cart.h"
#include "game/Item/FrosterCup.h"
#include "game/Systems/GameComponents.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

class GoodsTest : public testing::FrameTest {};

// Each notice reaches its listeners with the holder's flight time, and with none it raises nothing
// and reports nothing.
TEST_F(GoodsTest, NoticesReachTheirListenersAndNeedNone) {
  struct Case {
    std::string notice;
    std::function<void(Goods&)> raise;
    float expected;  // the value a listener gets; -1 for a notice without one
  };
  const Case cases[] = {
      {"AddToInventory", [](Goods& g) { g.AddToInventory(0.25f); }, 0.25f},
      {"AddToShelf", [](Goods& g) { g.AddToShelf(0.5f); }, 0.5f},
      {"OnGoodsComplete", [](Goods& g) { g.OnGoodsComplete(); }, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    Goods& goods = Make<Goods>("Goods");
    EXPECT_NO_THROW(c.raise(goods));

    std::vector<std::string> heard;
    goods.AddedToInventory += [&](float d) { heard.push_back("inventory " + std::to_string(d)); };
    goods.AddedToShelf += [&](float d) { heard.push_back("shelf " + std::to_string(d)); };
    goods.GoodsComplete += [&] { heard.push_back("complete"); };
    c.raise(goods);
    ASSERT_EQ(heard.size(), 1u);
    if (c.expected >= 0.0f) {
      EXPECT_NE(heard[0].find(std::to_string(c.expected)), std::string::npos);
    }
  }
  EXPECT_TRUE(log.Entries().empty());
}

// A cart is an interaction area whose events only its listeners raise; it raises none itself.
TEST_F(GoodsTest, ACartIsAnInteractionAreaReachableThroughAHandle) {
  Cart& cart = Make<Cart>("Cart");
  engine::Ref<IInteractionArea> area(static_cast<IInteractionArea*>(&cart));
  ASSERT_TRUE(area);
  int entered = 0;
  area->Entered() += [&] { ++entered; };
  cart.Entered().Raise();
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(cart.Exited().HasListeners());
  EXPECT_FALSE(cart.isAvailable);
}

class FrosterCupTest : public engine::testing::ContentTest {
 protected:
  FrosterCupTest() {
    RegisterGameComponents();
    Write("templates/Cup.template.json", R"({"objects": [{"name": "Cup",
      "components": [
        {"type": "Goods", "fields": {"_itemType": 31, "_shelfType": 16}},
        {"id": 10, "type": "FrosterCup", "fields": {
          "_objectHide": [{"ref": 2}, null, {"ref": 3}],
          "showObjectComplete": [null, {"ref": 4}, {"ref": 5}]}}],
      "children": [
        {"id": 2, "name": "Lid"},
        {"id": 3, "name": "Straw"},
        {"id": 4, "name": "Foam", "active": false},
        {"id": 5, "name": "Drink", "active": false}]}]})");
    const auto cupTemplate = engine::Resources::Load<engine::Template>("templates/Cup");
    EXPECT_TRUE(cupTemplate) << ::testing::PrintToString(log.Messages());
    cup = &engine::Instantiate(*cupTemplate);
    runtime.Step();  // the cup's start
  }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    const engine::Transform& root = cup->GetTransform();
    for (size_t i = 0; i < root.ChildCount(); ++i)
      shown.push_back(root.GetChild(i).GetGameObject().ActiveSelf());
    return shown;
  }
  void Complete() { cup->GetComponent<Goods>()->OnGoodsComplete(); }

  engine::GameObject* cup = nullptr;
};

// Lid, straw, foam, drink: the empty cup's parts hide and the full cup's show; unset entries and
// parts already gone are skipped.
TEST_F(FrosterCupTest, ACompleteCupSwapsItsObjects) {
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
  engine::Object::Destroy(cup->GetTransform().GetChild(1).GetGameObject());
  runtime.Step();
  Complete();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
  EXPECT_EQ(cup->GetTransform().GetChild(1).GetGameObject().Name(), "Foam");
  EXPECT_TRUE(log.Entries().empty());
}

// The cup listens from its start until it is first disabled; enabling it again does not renew that.
TEST_F(FrosterCupTest, ADisabledCupNoLongerReacts) {
  auto* froster = cup->GetComponent<FrosterCup>();
  froster->SetEnabled(false);
  froster->SetEnabled(true);
  runtime.Step();
  Complete();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
  EXPECT_FALSE(cup->GetComponent<Goods>()->GoodsComplete.HasListeners());
}

}  // namespace
}  // namespace Kestrolane

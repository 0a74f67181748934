/*
 * Runs the delivery panel and the next-order panel as real components in simulated frames and
 * checks their texts, buttons, visibility and payments. A panel is put together on an inactive
 * object, switched on, given its buttons and rows, and stepped one frame before the test acts on
 * it. Payments of the delivery panel are caught on the ADD_MONEY event, while the next-order panel
 * is checked against the shared gem variable.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Delivery/GoodRequest.h"
#include "game/UI/PanelDelivery.h"
#include "game/UI/PanelDeliveryNextOrder.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

class DeliveryPanelsTest : public testing::PlayerFigureTest {
 protected:
  // Adds the CanvasGroup before the panel and sets txtTime before the object is switched on, so
  // both are in place when the panel is enabled. Buttons are left to the caller, who assigns them
  // before stepping the first frame.
  template <class Panel>
  Panel& MakePanel(const std::string& name) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<engine::ui::CanvasGroup>();
    Panel& panel = object.template AddComponent<Panel>();
    panel.txtTime = engine::Ref<engine::ui::Text>(&object.template AddComponent<engine::ui::Text>());
    object.SetActive(true);
    return panel;
  }

  engine::Ref<engine::ui::Button> Button(const std::string& name) {
    return engine::Ref<engine::ui::Button>(
        &engine::GameObject::Create(name).AddComponent<engine::ui::Button>());
  }
};

TEST(DeliveryOrderCompleteTest, TheSumsOfTheLinesMakeAFullOrder) {
  // Equal sums alone do not complete an order: 4 of 5 fails, and 0 of 0 fails too.
  const std::tuple<int32_t, int32_t, bool> rows[] = {
      {3 + 2, 3 + 2, true},   // 3/3 and 2/2
      {3 + 1, 3 + 2, false},  // 3/3 and 1/2
      {0, 0, false},          // no quantity
  };
  for (const auto& [collected, quantity, complete] : rows)
    EXPECT_EQ(PanelDelivery::IsOrderComplete(collected, quantity), complete) << collected << "/" << quantity;
}

TEST_F(DeliveryPanelsTest, ARewardPaysPlainWithTheButtonAndTheStationHearsOfIt) {
  std::vector<std::tuple<int32_t, bool>> paid;
  vn::corelib::KEvent::AddListener(
      "ADD_MONEY",
      engine::Action<int32_t, bool>([&paid](int32_t amount, bool fx) { paid.emplace_back(amount, fx); }));
  PanelDelivery& panel = MakePanel<PanelDelivery>("PanelDelivery");
  panel.btnClaim = Button("Claim");
  panel.btnClaimAds = Button("ClaimAds");
  int departures = 0;
  panel.deliveryGoOut += engine::Action<>([&departures] { ++departures; });
  Frames(1);
  EXPECT_FALSE(engine::ui::IsShown(panel.GetGameObject()));  // hidden at start, listening
  // With a price of 150 the claim button pays 150 and OnRecivedMoney pays twice that, 300; both
  // also raise deliveryGoOut, which gives the two departures.
  panel.InitPrice(150);
  // 125.4 s is 2 minutes and 5.4 s; the fraction is dropped and the seconds are padded to two
  // digits.
  panel.DisplayTime(125.4f);
  EXPECT_EQ(panel.txtTime->GetText(), "2m:05s");
  panel.UpdateBtnClaim(false);
  EXPECT_FALSE(panel.btnClaim->Interactable());
  // Invoke runs the listeners directly, so the claim pays although the button was just made
  // non-interactable.
  panel.btnClaim->OnClick.Invoke();
  panel.OnRecivedMoney();      // the ad's reward
  panel.OnClickBtnClaimAds();  // no ad glue: nothing
  Frames(1);
  EXPECT_EQ(paid, (std::vector<std::tuple<int32_t, bool>>{{150, true}, {300, true}}));
  EXPECT_EQ(departures, 2);
}

TEST_F(DeliveryPanelsTest, TheOrderShowsOneRowPerLineAndItsClaimOnceEveryLineIsFilled) {
  PanelDelivery& panel = MakePanel<PanelDelivery>("PanelDelivery");
  panel.btnClaim = Button("Claim");
  panel.btnClaimAds = Button("ClaimAds");
  for (const char* name : {"Row0", "Row1", "Row2"}) {
    auto& row = engine::GameObject::Create(name);
    GoodRequest& request = row.AddComponent<GoodRequest>();
    request.txtQuanityRequest = engine::Ref<engine::ui::Text>(&row.AddComponent<engine::ui::Text>());
    panel.goodRequests.emplace_back(&request);
  }
  Frames(1);
  const auto rowShown = [&panel](size_t i) { return panel.goodRequests[i]->GetGameObject().ActiveSelf(); };
  const auto rowText = [&panel](size_t i) { return panel.goodRequests[i]->txtQuanityRequest->GetText(); };
  using Kind = Item::ShelfType;
  struct Case {
    std::vector<Product> lines;
    bool claimable;
  };
  // The cases run on one panel, so a row hidden for two lines has to come back for three. Product
  // holds kind, quantity and collected in this order: the second case sums to 4 of 5, the third to
  // 5 of 9.
  for (const Case& c : {Case{{{Kind::Snack, 3, 3}, {Kind::Coca, 2, 2}}, true},
                        Case{{{Kind::Snack, 3, 3}, {Kind::Coca, 2, 1}}, false},
                        Case{{{Kind::Snack, 3, 3}, {Kind::Coca, 2, 2}, {Kind::Juice, 4, 0}}, false}}) {
    SCOPED_TRACE(c.lines.size());
    panel.UpdateUI(&c.lines);
    for (size_t i = 0; i < panel.goodRequests.size(); ++i) EXPECT_EQ(rowShown(i), i < c.lines.size()) << i;
    EXPECT_EQ(rowText(1), std::to_string(c.lines[1].collected) + "/2");
    EXPECT_EQ(panel.btnClaim->Interactable(), c.claimable);
    EXPECT_EQ(panel.btnClaimAds->Interactable(), c.claimable);
  }
  // No order: the rows hide and the buttons keep their state.
  const std::vector<Product> full{{Kind::Snack, 1, 1}};
  panel.UpdateUI(&full);
  panel.UpdateUI(nullptr);
  EXPECT_FALSE(rowShown(0));
  EXPECT_TRUE(panel.btnClaim->Interactable());
}

TEST_F(DeliveryPanelsTest, TheNextOrderCountsDownHiddenAndGemsEqualToThePriceCallItEarly) {
  PanelDeliveryNextOrder& panel = MakePanel<PanelDeliveryNextOrder>("PanelNextOrder");
  panel.btnBuyDiamond = Button("Gems");
  panel._priceDiamond = 5;
  Frames(1);
  panel.StartCountDown(60.0f);
  Frames(64);
  EXPECT_EQ(panel.txtTime->GetText(), "0m:59s");
  // One gem short of the price of 5: the button is off, and the invoked click has to be refused by
  // the panel itself, with the countdown still running.
  gem->SetValue(4);
  panel.Open();
  EXPECT_FALSE(panel.btnBuyDiamond->Interactable());
  panel.btnBuyDiamond->OnClick.Invoke();
  EXPECT_TRUE(panel.IsCountTime());
  // Equal to the price is enough: 5 - 5 leaves 0 gems, and the purchase ends the countdown, sets
  // the text to zero and hides the panel.
  gem->SetValue(5);
  panel.Open();
  EXPECT_TRUE(panel.btnBuyDiamond->Interactable());
  panel.btnBuyDiamond->OnClick.Invoke();
  EXPECT_EQ(gem->Value(), 0);
  EXPECT_FALSE(panel.IsCountTime());
  EXPECT_EQ(panel.txtTime->GetText(), "0m:00s");
  EXPECT_FALSE(engine::ui::IsShown(panel.GetGameObject()));
}

}  // namespace
}  // namespace Kestrolane

/*
 * Exercises small HUD components one at a time on objects built in code and reads the result from
 * texts, active flags, positions and stored values. Except for the pulsing button, each component
 * is assembled on an inactive object, gets its references through its fields or setters, and is
 * then switched on. Input comes as button clicks, events raised by hand or changes of a shared
 * variable, and the parts that move over time are stepped by frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridPlacement.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/Client/Client.h"
#include "game/Player/Inventory.h"
#include "game/UI/AnimationButton.h"
#include "game/UI/BindTextValue.h"
#include "game/UI/ClientView.h"
#include "game/UI/CurrencyMovement.h"
#include "game/UI/InventoryFillRateView.h"
#include "game/UI/LastRowGridLayout.h"
#include "game/UI/NotifyButton.h"
#include "game/UI/UILookAtCamera.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

class HudWidgetsTest : public testing::PlayerFigureTest {
 protected:
  // Callers add components and fill in references while the object is still off, so that enabling
  // finds them all.
  engine::GameObject& Inactive(const std::string& name) {
    auto& object = engine::GameObject::Create(name);
    object.SetActive(false);
    return object;
  }
};

TEST_F(HudWidgetsTest, AFirstTimeButtonPulsesUntilItsFirstTapAndItsDisableKeepsOtherHandlers) {
  // 1 stands for a button that was already tapped, 0 for one that was not; the name carries the
  // value, so each round has its own key and object.
  for (const int stored : {1, 0}) {
    SCOPED_TRACE(stored);
    const std::string name = "BtnNew" + std::to_string(stored);
    Store().SetInt("HasAnimation_" + name, stored);
    auto& object = engine::GameObject::Create(name);
    auto& button = object.AddComponent<engine::ui::Button>();
    AnimationButton& pulse = object.AddComponent<AnimationButton>();
    Frames(2);
    EXPECT_EQ(pulse.IsPulsing(), stored == 0);
    int hint = 0;
    button.OnClick.AddListener(engine::Action<>([&hint] { ++hint; }));
    // Going off and on must remove and add back just the pulse's own listener. Clearing all
    // listeners would give a count of 1 here, and failing to remove its own would give 3.
    pulse.SetEnabled(false);
    pulse.SetEnabled(true);
    EXPECT_EQ(button.OnClick.ListenerCount(), 2u);  // its own and the hint's
    button.OnClick.Invoke();
    EXPECT_EQ(hint, 1);
    EXPECT_FALSE(pulse.IsPulsing());
    EXPECT_EQ(Store().GetInt("HasAnimation_" + name), 1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
  }
}

TEST_F(HudWidgetsTest, TheWantBubbleShowsTakenOverWantedAndHidesItsShelfOnceTaken) {
  auto& customer = Inactive("Customer");
  Client& client = customer.AddComponent<Client>();
  auto& bubble = Inactive("Bubble");
  ClientView& view = bubble.AddComponent<ClientView>();
  view._client = engine::Ref<Client>(&client);
  view._shelfIcon =
      engine::Ref<engine::ui::Image>(&engine::GameObject::Create("Icon").AddComponent<engine::ui::Image>());
  view._goodsTakenIcon =
      engine::Ref<engine::ui::Image>(&engine::GameObject::Create("Taken").AddComponent<engine::ui::Image>());
  view._numberText =
      engine::Ref<engine::ui::Text>(&engine::GameObject::Create("Number").AddComponent<engine::ui::Text>());
  view._shelfBackground = engine::Ref<engine::ui::Image>(
      &engine::GameObject::Create("ShelfBack").AddComponent<engine::ui::Image>());
  bubble.SetActive(true);
  // Raised with wanted first and taken second, but shown the other way round: 3 wanted and 0 taken
  // reads 0/3.
  client.NeededGoodsChanged.Raise(engine::ui::Sprite{}, 3, 0);
  EXPECT_EQ(view._numberText->GetText(), "0/3");
  client.NeededGoodsChanged.Raise(engine::ui::Sprite{}, 5, 2);
  EXPECT_EQ(view._numberText->GetText(), "2/5");
  client.GoodsTaken.Raise(nullptr);
  EXPECT_FALSE(view._shelfBackground->GetGameObject().ActiveSelf());
  // Without its number text the view switches itself off.
  auto& bare = Inactive("Bare");
  ClientView& broken = bare.AddComponent<ClientView>();
  bare.SetActive(true);
  EXPECT_FALSE(broken.Enabled());
}

TEST_F(HudWidgetsTest, TheFullSignRisesOverTheNextPlaceAndHidesWhenAnItemIsTaken) {
  auto& carrier = Inactive("Carrier");
  Inventory& stack = carrier.AddComponent<Inventory>();
  auto& signObject = Inactive("FullSign");
  InventoryFillRateView& view = signObject.AddComponent<InventoryFillRateView>();
  view._inventory = engine::Ref<Inventory>(&stack);
  view.imgMax = engine::Ref<engine::GameObject>(engine::GameObject::Create("Max"));
  view._lookAtCamera = engine::Ref<UILookAtCamera>(&signObject.AddComponent<UILookAtCamera>());
  signObject.SetActive(true);
  EXPECT_FALSE(view.IsSignShown());
  stack.Filled.Raise(engine::Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_TRUE(view.IsSignShown());
  EXPECT_TRUE(view._lookAtCamera->Enabled());
  // The event gives the next place at height 2.0 and the sign ends at 3.3, so it stands 1.3 above
  // that place with its default settings.
  EXPECT_FLOAT_EQ(signObject.GetTransform().LocalPosition().y, 3.3f);
  stack.ItemTaken.Raise();
  EXPECT_FALSE(view.IsSignShown());
}

TEST_F(HudWidgetsTest, ANotifyButtonThatTurnsOffEndsItselfOnItsFirstTapUntilEnabledAgain) {
  auto& object = Inactive("BtnNotify");
  auto& button = object.AddComponent<engine::ui::Button>();
  NotifyButton& notify = object.AddComponent<NotifyButton>();
  notify.button = engine::Ref<engine::ui::Button>(&button);
  notify.turnOff = true;
  object.SetActive(true);
  // Requires exactly one message before index 0 is read below. The missing animator is reported
  // but does not stop the button from working.
  ASSERT_EQ(Messages(engine::LogLevel::Error).size(), 1u);  // it has no animator
  EXPECT_NE(Messages(engine::LogLevel::Error)[0].find("BtnNotify"), std::string::npos);
  // The tap leaves isEffectActive true and switches the object off; the next enable sets the flag
  // back to false.
  button.OnClick.Invoke();
  EXPECT_TRUE(notify.isEffectActive);
  EXPECT_FALSE(object.ActiveSelf());
  object.SetActive(true);
  EXPECT_FALSE(notify.isEffectActive);
}

TEST_F(HudWidgetsTest, ABoundTextShowsTheAbbreviatedValueAndFollowsIt) {
  // Set before the text is enabled, so 1.5K shows that enabling reads the current value and does
  // not wait for a change.
  money->SetValue(1500);
  auto& object = Inactive("MoneyText");
  BindTextValue& bind = object.AddComponent<BindTextValue>();
  bind.txtValue = engine::Ref<engine::ui::Text>(&object.AddComponent<engine::ui::Text>());
  bind.intVariable = engine::AssetHandle<sharedvars::ScriptableInt>(money);
  object.SetActive(true);
  EXPECT_EQ(bind.txtValue->GetText(), "1.5K");
  money->SetValue(42);
  EXPECT_EQ(bind.txtValue->GetText(), "42");
  // A disabled text no longer follows: 42 stays on it although the value becomes 7.
  object.SetActive(false);
  money->SetValue(7);
  EXPECT_EQ(bind.txtValue->GetText(), "42");
}

TEST_F(HudWidgetsTest, CurrencyBurstsSkipWhatTheirPoolCannotGive) {
  // The template names its components by type, so the UI types are registered before it is loaded.
  engine::RegisterUiComponents();
  Write("templates/Icon.template.json",
        R"({"objects": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
  auto& object = Inactive("CurrencyMovement");
  CurrencyMovement& movement = object.AddComponent<CurrencyMovement>();
  movement.iconTemplate = engine::Resources::Load<engine::Template>("templates/Icon");
  ASSERT_TRUE(movement.iconTemplate);
  // Three copies stand against the five icons asked for later: the burst shows 3 and leaves out
  // the other two.
  movement._capacityOfEveryTemplate = 3;
  movement.minMaxCircleSpawn = {10.0f, 20.0f};
  object.SetActive(true);
  Frames(1);
  ASSERT_EQ(movement.PoolCount(), 3);
  auto& start = engine::GameObject::Create("From").GetTransform();
  auto& end = engine::GameObject::Create("To").GetTransform();
  end.SetPosition({100.0f, 100.0f, 0.0f});
  auto active = [&movement] {
    int count = 0;
    for (const auto& copy : movement.Pool()) count += copy->ActiveSelf() ? 1 : 0;
    return count;
  };
  movement.MoveScatterCurrency(start, end, {});  // numberMoneyAtStart 0: nothing
  EXPECT_EQ(active(), 0);
  movement.numberMoneyAtStart = 5;
  movement.MoveScatterCurrency(start, end, {});
  EXPECT_EQ(active(), 3);
  Frames(64 + 32);  // the last icon starts at 0.2 s, flies 1 s and shrinks 0.3 s
  EXPECT_GT(active(), 0);
  // At 96 frames an icon was still on its way; by 160 all have ended and the copies are inactive
  // again.
  Frames(64);
  EXPECT_EQ(active(), 0);
}

// A grid of `children` cells of 100 × 50 under a 400 × 400 group, three columns, centred.
struct GridFixture {
  engine::GameObject* group = nullptr;
  std::vector<engine::ui::RectTransform*> cells;
};

// Builds the same grid for either layout class, so positions can be compared cell by cell. The
// group is off until all cells are attached, and cells[i] is the i-th child.
template <class Layout>
GridFixture MakeGrid(int children) {
  GridFixture grid;
  grid.group = &engine::GameObject::Create("Grid");
  grid.group->SetActive(false);
  grid.group->AddComponent<engine::ui::RectTransform>().SetSizeDelta({400.0f, 400.0f});
  Layout& layout = grid.group->template AddComponent<Layout>();
  layout.SetCellSize({100.0f, 50.0f});
  layout.SetConstraint(engine::ui::GridLayoutSettings::Constraint::FixedColumnCount);
  layout.SetConstraintCount(3);
  layout.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
  for (int i = 0; i < children; ++i) {
    auto& child = engine::GameObject::Create("Cell" + std::to_string(i));
    child.GetTransform().SetParent(&grid.group->GetTransform());
    grid.cells.push_back(&child.AddComponent<engine::ui::RectTransform>());
  }
  grid.group->SetActive(true);
  return grid;
}

TEST_F(HudWidgetsTest, AShortLastRowIsCentredByItselfAndAFullOneMatchesTheStandardGrid) {
  const GridFixture seven = MakeGrid<LastRowGridLayout>(7);
  EXPECT_FLOAT_EQ(seven.cells[0]->AnchoredPosition().x, 100.0f);  // (400 - 300) / 2 + 50
  // Seven cells make rows of 3, 3 and 1. The single one is centred in 400, (400 - 100) / 2 + 50 =
  // 200, where its column alone would put it at 100 like cell 0. Its centre lies two rows and half
  // a cell below the top, 100 + 25 = 125.
  EXPECT_FLOAT_EQ(seven.cells[6]->AnchoredPosition().x, 200.0f);  // the lone cell in the middle
  EXPECT_FLOAT_EQ(seven.cells[6]->AnchoredPosition().y, -125.0f);
  // Six cells fill both rows, so centring the last row must change nothing against the standard
  // grid.
  const GridFixture six = MakeGrid<LastRowGridLayout>(6);
  const GridFixture standard = MakeGrid<engine::ui::GridLayoutGroup>(6);
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(six.cells[i]->AnchoredPosition(), standard.cells[i]->AnchoredPosition()) << i;
}

}  // namespace
}  // namespace Kestrolane

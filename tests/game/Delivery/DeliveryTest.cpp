/*
 * Drives the delivery station through its cycle: an order comes in, is filled by the player within
 * a time limit, leaves with its box, and the next one waits out an interval. The record of the
 * order and the last departure is kept as JSON in the store, so several tests start a new run at
 * another time and see what is restored. Frames of 1/64 s drive the fill countdown and the moves,
 * while wallClockSeconds, set by the tests, decides the wait for the next order. After
 * InitDelivery, the station acts about one second later.
 */
#include "game/Delivery/Delivery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/services/json/JsonRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Box/Box.h"
#include "game/Delivery/SetCamMoveFollow.h"
#include "game/Interaction/Shelf.h"
#include "game/Item/Goods.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/UI/PanelDelivery.h"
#include "game/UI/PanelDeliveryNextOrder.h"
#include "game/UI/UIManager.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using ::testing::Contains;
using Kind = Item::ShelfType;

constexpr int64_t kNow = 1'800'000'000;
constexpr float kInterval = 1800.0f;
constexpr float kFillSeconds = 60.0f;

// Store 0 selling snacks (price 10), cola (25), juice and milk from open shelves, orders of 3 to 5
// goods each every 30 min, 60 s to fill; the station is a 2 × 2 × 2 trigger at the origin with a
// grid of 8, its box flying off in 0.5 s; the player waits at (20, 0, 0).
class DeliveryTest : public testing::PlayerFigureTest {
 protected:
  DeliveryTest() { RestartAt(kNow); }

  // A fresh run on the same folders at `utcSeconds`.
  void RestartAt(int64_t utcSeconds) {
    // The clock is set before the run starts, so that the new run sees this time from its
    // beginning.
    wallClockSeconds = utcSeconds;
    RestartFigureRun();
  }

  // The order of the steps matters: templates are written before Resources loads them, the save
  // system is initialised before the Game, and Game and Delivery are switched on only once their
  // fields are set.
  void BuildStore(std::vector<Kind> kinds = {Kind::Snack, Kind::Coca, Kind::Juice, Kind::Milk}) {
    Write(
        "templates/Snack.template.json",
        R"({"objects": [{"name": "Snack", "components": [{"type": "Goods", "fields": {"_shelfType": 1, "_price": 10}}]}]})");
    Write(
        "templates/Cola.template.json",
        R"({"objects": [{"name": "Cola", "components": [{"type": "Goods", "fields": {"_shelfType": 2, "_price": 25}}]}]})");
    Write("templates/DeliveryBox.template.json",
          R"({"objects": [{"name": "DeliveryBox", "components": [{"type": "Box", "fields": {}}]}]})");
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save.Initialize();
    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    game = &coordinator.AddComponent<Game>();
    auto config = std::make_shared<DeliveryConfig>();
    // The extra 0.7 s has to vanish, since the tests expect a countdown of exactly 1800 whole
    // seconds.
    config->timeInterval = kInterval + 0.7f;
    config->timeWaitFillGoods = kFillSeconds;
    // The upper bound is exclusive: 3 and 6 give 3, 4 or 5 goods per line.
    config->quantity = {{"store 0", 3, 6}};
    game->DeliveryConfig = config;
    game->ListAllGoods = {engine::Resources::Load<engine::Template>("templates/Snack"),
                          engine::Resources::Load<engine::Template>("templates/Cola")};
    coordinator.SetActive(true);
    // The order of this list matters, because the station draws from its first four kinds.
    for (Kind kind : kinds) {
      Shelf& shelf = engine::GameObject::Create("Shelf").AddComponent<Shelf>();
      shelf.ShelfType = kind;
      game->ListAvailableProducts.emplace_back(&shelf);
    }
    engine::GameObject& object = engine::GameObject::Create("Delivery");
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    delivery = &object.AddComponent<Delivery>();
    delivery->_options._rowNumber = 2;
    delivery->_options._columnNumber = 4;
    delivery->_boxPrefab = engine::Resources::Load<engine::Template>("templates/DeliveryBox");
    engine::GameObject& end = engine::GameObject::Create("BoxEnd");
    end.GetTransform().SetPosition({0, 0, -30});
    delivery->_boxPointEnd = engine::Ref<engine::GameObject>(end);
    delivery->timeMoveBox = 0.5f;
    delivery->multiplerPrice = 2;
    testing::SetEditorField(delivery->Mover(), "_duration", 0.05f);
    testing::SetEditorField(delivery->Mover(), "_delayBetweenGoodsMove", 0.1f);
    object.SetActive(true);
    player = &MakePlayer(10, [](engine::GameObject& figure) {
      figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    });
    // Well outside the trigger, which reaches 1 unit from the origin, so that nothing is handed
    // over before a test moves the player in.
    player->GetTransform().SetPosition({20, 0, 0});
    Frames(1);
  }

  // Set up, then the order is open after the 1 s check and the 4 s arrival.
  void OpenOrder() {
    delivery->InitDelivery();
    // 64 frames for the check and 4 * 64 for the arrival make 320; the other 2 are a margin.
    Frames(5 * 64 + 2);
    ASSERT_TRUE(delivery->IsCountTime());
    ASSERT_NE(delivery->CurrentBox(), nullptr);
  }

  Goods& Carry(Kind kind) {
    Goods& goods = engine::GameObject::Create("Carried").AddComponent<Goods>();
    goods.SetShelfType(kind);
    player->Inventory()->TryAddGoods(&goods);
    return goods;
  }

  std::string Saved() { return Store().GetString("SaveDeliveyData0"); }

  // A saved open order of these lines with 50 s left, restored at set-up.
  void RestoreOrder(const std::string& lines) {
    Store().SetString("SaveDeliveyData0",
                      R"({"isFilling":true,"listRequiredProduct":)" + lines + R"(,"timeRemainToFill":50})");
    delivery->InitDelivery();
    // The one-second check plus two frames; a restored order is then already Idle and skips the
    // four-second arrival.
    Frames(66);
    ASSERT_EQ(delivery->State(), Delivery::StateDelivery::Idle);
  }

  Game* game = nullptr;
  Delivery* delivery = nullptr;
  Player* player = nullptr;
};

TEST_F(DeliveryTest, AFirstStartOrdersOneSecondAfterSetUpAndOpensTheOrderFourSecondsLater) {
  BuildStore();
  delivery->InitDelivery();
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::None);
  // 62 frames fall just short of the one-second check and 66 just past it, which pins the state
  // change to within four frames.
  Frames(62);
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::None);
  Frames(4);
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::ComeIn);
  EXPECT_FALSE(delivery->RequiredProducts().empty());
  EXPECT_FALSE(delivery->IsCountTime());
  Frames(4 * 64);
  EXPECT_TRUE(delivery->IsCountTime());
  EXPECT_TRUE(delivery->IsAlreadyGenerate());
  EXPECT_NEAR(delivery->TimeRemaining(), kFillSeconds, 0.1f);
}

TEST_F(DeliveryTest, BuyingTheStationSetsItUp) {
  BuildStore();
  game->OnSpawned(delivery);
  Frames(66);
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::ComeIn);
  EXPECT_EQ(Delivery::instance(), delivery);
  engine::Object::Destroy(delivery->GetGameObject());
  // The destruction is complete after a frame, and the static instance must then be empty again.
  Frames(1);
  EXPECT_EQ(Delivery::instance(), nullptr);
}

TEST_F(DeliveryTest, LinesAreDistinctKindsOfTheFirstFourAndQuantitiesFromTheStoresRow) {
  struct Case {
    std::vector<Kind> kinds;
    std::set<size_t> lineCounts;
  };
  const std::vector<Case> cases{
      {{Kind::Snack, Kind::Coca, Kind::Juice, Kind::Milk, Kind::Bread}, {2, 3}},
      {{Kind::Snack, Kind::Coca, Kind::Juice}, {2}},
      {{Kind::Snack, Kind::Coca}, {2}},
      {{Kind::Snack}, {1}},
  };
  // Bread is fifth in the first case and must not be drawn. That case gives 2 or 3 lines; three or
  // two kinds give 2, and a single kind gives 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds.size());
    std::set<size_t> counts;
    std::set<int32_t> quantities;
    // Counts and quantities are random, so 24 runs are collected per case. Each has its own seed,
    // which makes a failure repeatable, and an emptied store, since a saved order would be
    // restored in place of a new draw.
    for (int run = 0; run < 24; ++run) {
      RestartAt(kNow);
      Store().DeleteAll();
      runtime->Random().InitState(run);
      BuildStore(c.kinds);
      delivery->InitDelivery();
      Frames(66);
      const std::vector<Product>& lines = delivery->RequiredProducts();
      counts.insert(lines.size());
      std::set<Kind> distinct;
      for (const Product& line : lines) {
        distinct.insert(line.shelfType);
        quantities.insert(line.quantity);
        EXPECT_NE(line.shelfType, Kind::Bread);
      }
      EXPECT_EQ(distinct.size(), lines.size());
    }
    EXPECT_EQ(counts, c.lineCounts);
    EXPECT_EQ(quantities, (std::set<int32_t>{3, 4, 5}));
  }
}

TEST_F(DeliveryTest, TheRewardAndTheCountdownText) {
  BuildStore();
  // Lines of snacks (10) and cola (25) at the multiplier 2, and a kind without a template (0).
  RestoreOrder(
      R"([{"shelfType":1,"quantity":4},{"shelfType":2,"quantity":2},{"shelfType":12,"quantity":3}])");
  // Price times quantity times multiplier for each line: 80 for the snacks and 100 for the cola,
  // 180 in total; the kind without a template adds 0.
  EXPECT_EQ(delivery->Reward(), 10 * 4 * 2 + 25 * 2 * 2);
  // Fractions are cut off and not rounded: 125.9 counts as 125 = 2 * 60 + 5. Negative time shows
  // as zero.
  EXPECT_EQ(Delivery::DisplayTimeDelivery(125.9f), "2m:05s");
  EXPECT_EQ(Delivery::DisplayTimeDelivery(59.0f), "0m:59s");
  EXPECT_EQ(Delivery::DisplayTimeDelivery(-3.0f), "0m:00s");
}

TEST_F(DeliveryTest, OnlyWantedGoodsUpToTheirQuantityGoIntoTheBoxOnceItHasGrown) {
  BuildStore();
  RestoreOrder(R"([{"shelfType":1,"quantity":2},{"shelfType":2,"quantity":1}])");
  Goods& unwanted = Carry(Kind::Bread);
  Carry(Kind::Snack);
  Carry(Kind::Snack);
  Carry(Kind::Snack);
  Carry(Kind::Coca);
  player->GetTransform().SetPosition({0, 0, 0});
  // Half a second in the trigger with a box that hasn't finished growing: the goods must stay on
  // the stack.
  Frames(32);
  Box& box = *delivery->CurrentBox();
  EXPECT_TRUE(box.GoodsInBox().empty());
  EXPECT_EQ(player->Inventory()->ItemsCount(), 5);
  // Ends the growth by hand. With 0.1 s between goods and 0.05 s a flight, three transfers fit
  // easily into the second that follows.
  box.CompleteSpawn();
  Frames(64);
  EXPECT_EQ(box.GoodsInBox().size(), 3u);
  // The surplus snack and the bread stay in the stack.
  ASSERT_EQ(player->Inventory()->ItemsCount(), 2);
  // Still at the bottom, where it was put first: unwanted goods are passed over and keep their
  // place.
  EXPECT_EQ(player->Inventory()->Items()[0].Get(), &unwanted);
  EXPECT_TRUE(delivery->IsCompletedCollect());
  EXPECT_TRUE(delivery->IsCompletedFill());
}

TEST_F(DeliveryTest, ATimeOutFliesTheClosedBoxOffAndALaterDepartureDoesNothing) {
  BuildStore();
  OpenOrder();
  // A Ref and not a plain pointer, because the box is destroyed during the test and the Ref then
  // tests false.
  const engine::Ref<Box> box(delivery->CurrentBox());
  bool packed = false;
  box->GoodsPacked += [&packed] { packed = true; };
  Frames(static_cast<int>(kFillSeconds * 64));
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::GoOut);
  EXPECT_TRUE(packed);
  EXPECT_THAT(Messages(engine::LogLevel::Info), Contains("delivery go out"));
  EXPECT_EQ(delivery->NextOrderCountDown(), 1800);
  Frames(64);
  EXPECT_TRUE(box);  // it waits to be closed
  box->Close();
  // The flight of 0.5 s takes 32 frames, so after 64 the box has reached its end and is gone.
  Frames(64);
  EXPECT_FALSE(box);
  EXPECT_EQ(delivery->CurrentBox(), nullptr);

  const std::string saved = Saved();
  // With the clock moved on, a second departure would store a different time, so unchanged text
  // shows that none was recorded.
  wallClockSeconds = kNow + 100;
  delivery->OnDeliveryGoOut();
  EXPECT_EQ(Saved(), saved);
}

TEST_F(DeliveryTest, AnOpenOrderClosedWithFortySecondsLeftHasThemADayLater) {
  BuildStore({Kind::Snack});
  OpenOrder();
  // 20 s are played, 1280 frames, which leaves 40 of the 60.
  Frames(static_cast<int>((kFillSeconds - 40.0f) * 64));
  runtime->Quit();
  const auto saved = engine::FromJsonText<DeliveryData>(Saved(), {});
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->isFilling);
  EXPECT_NEAR(saved->timeRemainToFill, 40.0f, 0.05f);

  // A whole day passes on the wall clock, yet the fill time must not shrink: it counts play time
  // and not time away.
  RestartAt(kNow + 24 * 3600);
  BuildStore({Kind::Snack});
  delivery->InitDelivery();
  Frames(66);
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::Idle);
  EXPECT_TRUE(delivery->IsCountTime());
  // The restored countdown has run for a frame.
  EXPECT_NEAR(delivery->TimeRemaining(), 40.0f, 0.1f);
  EXPECT_EQ(delivery->RequiredProducts().size(), 1u);
}

TEST_F(DeliveryTest, TheRecordAfterADepartureKeepsTheLastLinesAsTheStoredTextShows) {
  BuildStore();
  RestoreOrder(R"([{"shelfType":1,"quantity":4,"collected":1,"isCollected":false}])");
  delivery->OnDeliveryGoOut();
  // Comparing the full text also fixes the field names, their order and the number format. The
  // lines keep their collected count, and the reset time is kNow, the clock at departure.
  EXPECT_EQ(Saved(), R"({"isFilling":false,"listRequiredProduct":[{"shelfType":1,"quantity":4,"collected":1,)"
                     R"("isCollected":false}],"timeRemainToFill":50,"lastResetTimeOrder":1800000000})");
}

TEST_F(DeliveryTest, TheNextOrderWaitsWhatIsLeftOfTheIntervalAndAtMostTheInterval) {
  struct Case {
    int64_t sinceDeparture;
    int64_t countDown;
  };
  // 600 s after a departure, 1800 - 600 = 1200 remain. A departure 5000 s in the future, as after
  // a clock set back, would give 6800 and is capped at 1800.
  for (const Case& c : {Case{600, 1200}, Case{-5000, 1800}}) {
    SCOPED_TRACE(c.sinceDeparture);
    RestartAt(kNow);
    Store().SetString("SaveDeliveyData0",
                      R"({"lastResetTimeOrder":)" + std::to_string(kNow - c.sinceDeparture) + "}");
    BuildStore();
    delivery->InitDelivery();
    Frames(66);
    EXPECT_EQ(delivery->State(), Delivery::StateDelivery::None);
    EXPECT_EQ(delivery->NextOrderCountDown(), c.countDown);
  }
}

TEST_F(DeliveryTest, AKillAfterAClaimBringsNoOrderBack) {
  BuildStore();
  OpenOrder();
  delivery->OnDeliveryGoOut();
  Frames(1);
  // The crash follows one frame after the departure and without Quit, so the departure must
  // already be stored by then.
  Store().SimulateCrash();
  RestartAt(kNow + 60);
  BuildStore();
  delivery->InitDelivery();
  // Six seconds are longer than the five an order needs to open, so None here can't be just a late
  // arrival.
  Frames(6 * 64);
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::None);
  EXPECT_FALSE(delivery->IsAlreadyGenerate());
  EXPECT_EQ(delivery->NextOrderCountDown(), 1800 - 60);
}

// A head-up display holding both delivery panels, each with its claim or gem button.
struct DeliveryDisplay {
  PanelDelivery* order = nullptr;
  PanelDeliveryNextOrder* next = nullptr;
};

// Returns the panel with its object still inactive; the caller has to set the button and activate
// it.
template <class Panel>
Panel& MakeDeliveryPanel(const std::string& name) {
  engine::GameObject& object = engine::GameObject::Create(name);
  object.SetActive(false);
  object.AddComponent<engine::ui::CanvasGroup>();
  return object.AddComponent<Panel>();
}

DeliveryDisplay MakeDeliveryDisplay() {
  engine::GameObject& root = engine::GameObject::Create("UI");
  root.SetActive(false);
  UIManager& display = root.AddComponent<UIManager>();
  DeliveryDisplay panels{&MakeDeliveryPanel<PanelDelivery>("PanelDelivery"),
                         &MakeDeliveryPanel<PanelDeliveryNextOrder>("PanelNextOrder")};
  panels.order->btnClaim =
      engine::Ref<engine::ui::Button>(&panels.order->GetGameObject().AddComponent<engine::ui::Button>());
  panels.next->btnBuyDiamond =
      engine::Ref<engine::ui::Button>(&panels.next->GetGameObject().AddComponent<engine::ui::Button>());
  display.panelDelivery = engine::Ref<PanelDelivery>(panels.order);
  display.panelDeliveryNextOrder = engine::Ref<PanelDeliveryNextOrder>(panels.next);
  // Activation comes last, so that the display and the panels find their buttons and references
  // set when they wake.
  for (engine::GameObject* object : {&root, &panels.order->GetGameObject(), &panels.next->GetGameObject()})
    object->SetActive(true);
  return panels;
}

TEST_F(DeliveryTest, ThePanelsShowTheOrderPayItAndCallTheNextOneEarly) {
  const DeliveryDisplay panels = MakeDeliveryDisplay();
  BuildStore();
  RestoreOrder(R"([{"shelfType":1,"quantity":1},{"shelfType":2,"quantity":1}])");
  // One snack and one cola at the multiplier 2 make (10 + 25) * 2 = 70.
  EXPECT_EQ(panels.order->TempPrice(), delivery->Reward());
  EXPECT_FALSE(panels.order->btnClaim->Interactable());
  Carry(Kind::Snack);
  Carry(Kind::Coca);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_TRUE(engine::ui::IsShown(panels.order->GetGameObject()));
  delivery->CurrentBox()->CompleteSpawn();
  Frames(64);
  ASSERT_TRUE(delivery->IsCompletedFill());
  EXPECT_TRUE(panels.order->btnClaim->Interactable());
  panels.order->btnClaim->OnClick.Invoke();
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::GoOut);
  EXPECT_FALSE(engine::ui::IsShown(panels.order->GetGameObject()));
  EXPECT_TRUE(panels.next->IsCountTime());
  EXPECT_FLOAT_EQ(panels.next->TimeCallRequest(), 1800.0f);

  // Back at the station the next-order panel opens; gems call the order at once.
  player->GetTransform().SetPosition({20, 0, 0});
  // The player still stood in the trigger after the claim, so it has to leave and enter again for
  // the panel to open.
  Frames(2);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_TRUE(engine::ui::IsShown(panels.next->GetGameObject()));
  // An amount equal to the price must be enough.
  gem->SetValue(panels.next->_priceDiamond);
  panels.next->btnBuyDiamond->OnClick.Invoke();
  EXPECT_EQ(delivery->State(), Delivery::StateDelivery::ComeIn);
  EXPECT_FALSE(panels.next->IsCountTime());
  EXPECT_FALSE(engine::ui::IsShown(panels.next->GetGameObject()));
}

TEST_F(DeliveryTest, LeavingTheSceneDuringTheCameraPanGivesTheInputBack) {
  BuildStore();
  engine::GameObject& camera = engine::GameObject::Create("Camera");
  camera.SetActive(false);
  engine::GameObject& object = engine::GameObject::Create("Pan");
  object.SetActive(false);
  auto& pan = object.AddComponent<SetCamMoveFollow>();
  pan.camFollow = engine::Ref<engine::GameObject>(camera);
  object.SetActive(true);
  EXPECT_TRUE(camera.ActiveSelf());
  // The coordinator goes first, so that the pan has to finish without it.
  engine::Object::Destroy(game->GetGameObject());
  Frames(1);
  // Input is off as if the pan still held it; switching the pan's object off must turn input back
  // on, hide the camera and store the flag.
  enable->SetValue(false);
  object.SetActive(false);
  EXPECT_FALSE(camera.ActiveSelf());
  EXPECT_TRUE(enable->Value());
  EXPECT_EQ(Store().GetInt("CamTutDelivery0"), 1);
}

}  // namespace
}  // namespace Kestrolane

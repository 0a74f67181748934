/*
 * Walks a player on and off a pile of free money and checks the wallet, the bills shown, the saved
 * keys, the funnel events and the tutorial hints. Open builds the save system, the pile and the
 * player for one store, and StepOnAndOff makes one entry and one exit. What a pile has paid is
 * kept under keys that end in the store number, so the tests read progress from the store as well
 * as from the wallet. The restart tests depend on that state outliving the objects.
 */
#include "game/Interaction/MoneyHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Analytis/ManagerAnalytics.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialTextView.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Wallet/Money.h"
#include "packages/cameras/VirtualCamera.h"
#include "packages/sharedvars/Persistence.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

// The free pile of a store on a 2 × 2 × 2 trigger at the origin, bills of the "FreeBill" pool and
// the player (with a collider) waiting at (10, 0, 0) with no money.
class FreeMoneyPileTest : public testing::PlayerFigureTest {
 protected:
  // The pile's object stays inactive until its fields and the caller's configure step are done, so
  // the pile becomes active with its template, value and layout in place. A second call in one
  // test leaves the first pile alive and points pile and player at the new ones.
  void Open(int32_t store, int32_t value, bool emptyWallet = true,
            const std::function<void(MoneyHolder&)>& configure = {}) {
    Write("templates/FreeBill.template.json",
          R"({"objects": [{"name": "FreeBill", "components": [{"type": "Money", "fields": {}}]}]})");
    auto bill = engine::Resources::Load<engine::Template>("templates/FreeBill");
    vn::corelib::KPool::CreatePrefabPool(bill, {});
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    // The store number is set before Initialize; store 2 gives keys such as "TakeMoneyFreeFirst2".
    save.LevelGame = store;
    save.Initialize();
    engine::GameObject& object = engine::GameObject::Create("FreePile");
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    pile = &object.AddComponent<MoneyHolder>();
    pile->_moneyTemplate = bill;
    pile->_moneyValue = value;
    pile->_moneyPositionOptions._rowNumber = 2;
    pile->_moneyPositionOptions._columnNumber = 2;
    pile->_moneyPositionOptions._layersNumber = 2;
    if (configure) configure(*pile);
    object.SetActive(true);
    player = &MakePlayer(
        3, [](engine::GameObject& figure) { figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
    player->GetTransform().SetPosition({10, 0, 0});
    // A test that continues from a saved wallet passes false, since setting 0 here would wipe the
    // restored balance.
    if (emptyWallet) money->SetValue(0);
    Frames(2);
  }

  // Three frames at each place leave time for a physics step to see the contact begin or end, as a
  // single frame may hold none.
  void StepOnAndOff() {
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(3);
    player->GetTransform().SetPosition({10, 0, 0});
    Frames(3);
  }

  MoneyHolder* pile = nullptr;
  Player* player = nullptr;
};

TEST_F(FreeMoneyPileTest, APileOfTenShowsThreeBillsAndPaysTenOnceHoweverOftenEntered) {
  Open(2, 10);
  // The 2 × 2 × 2 layout has room for 8 bills, so the three come from the value of 10 and not from
  // a full pile.
  EXPECT_EQ(pile->Monies().size(), 3u);
  for (int i = 0; i < 4; ++i) StepOnAndOff();  // entries while the collection runs start nothing
  Frames(64);
  EXPECT_EQ(money->Value(), 10);
  EXPECT_FALSE(pile->GetGameObject().ActiveSelf());
  EXPECT_EQ(Store().GetInt("TakeMoneyFreeFirst2"), 1);
  EXPECT_EQ(Store().GetInt("ShowWalletView"), 1);
}

TEST_F(FreeMoneyPileTest, TheFirstEntryStartsThePilesFunnelStepAndTheFinishedCollectionEndsIt) {
  auto& analytics = engine::GameObject::Create("Analytics").AddComponent<ManagerAnalytics>();
  analytics.isTest = true;
  Open(2, 10);
  // The name is set after the pile has started, so it has to be read when the player enters. Its
  // leading underscore does not appear in the events: "_2_PickMoneyFirst" is sent as
  // "2_PickMoneyFirst".
  pile->_stepName = "_2_PickMoneyFirst";
  log.Clear();
  for (int i = 0; i < 2; ++i) StepOnAndOff();
  Frames(64);
  std::vector<std::string> steps;
  // Other info lines may be logged in between, so just the funnel lines are kept; their order and
  // number are what is compared. Two entries must still give one start and one finish.
  for (const std::string& line : log.Messages(engine::LogLevel::Info))
    if (line.rfind("SendFunnel_", 0) == 0) steps.push_back(line);
  EXPECT_EQ(steps, (std::vector<std::string>{"SendFunnel_Start: 2_PickMoneyFirst",
                                             "SendFunnel_Finish: 2_PickMoneyFirst"}));
}

TEST_F(FreeMoneyPileTest, ThePileFirstShowsWhereItsMoneyGoesThenPointsAtItselfAndAfterwardsThere) {
  auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<SystemTutorial>();
  tutorial._arrow = engine::Ref<engine::GameObject>(engine::GameObject::Create("Arrow"));
  auto& camera = engine::GameObject::Create("TutorialCamera").AddComponent<cameras::VirtualCamera>();
  tutorial._cineTarget = engine::Ref<cameras::VirtualCamera>(&camera);
  tutorial._cineBlendList = engine::Ref<engine::GameObject>(engine::GameObject::Create("Blend"));
  auto& view = engine::GameObject::Create("TextView").AddComponent<TutorialTextView>();
  auto& bubble = engine::GameObject::Create("Bubble");
  view._bgText = engine::Ref<engine::GameObject>(bubble);
  view._textTut = engine::Ref<engine::ui::Text>(&bubble.AddComponent<engine::ui::Text>());
  bubble.SetActive(false);
  // The coordinator and its two tutorial references are ready before Open, because the pile starts
  // the camera visit within the two frames Open runs.
  auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
  game.SystemTutorial = engine::Ref<SystemTutorial>(&tutorial);
  game.TutorialTextView = engine::Ref<TutorialTextView>(&view);
  auto& desk = engine::GameObject::Create("Desk");
  desk.GetTransform().SetPosition({20, 0, 0});

  Open(0, 10, true, [&](MoneyHolder& holder) {
    holder._cashier = engine::Ref<engine::GameObject>(desk);
    holder._txtManual = "Take it!";
    holder._manualAfterBuy = "Now pay!";
  });
  EXPECT_TRUE(tutorial.IsVisiting());
  EXPECT_EQ(camera.Follow(), &desk.GetTransform());
  // Open has already run 2 frames, so this stops at frame 157 of 160 with no text yet; the 10
  // frames below reach 167, past the pause.
  Frames(155);  // 2.5 s after the pile's start are 160 frames
  EXPECT_EQ(view.ShownText(), nullptr);
  Frames(10);
  ASSERT_NE(view.ShownText(), nullptr);
  EXPECT_EQ(*view.ShownText(), "Take it!");

  StepOnAndOff();
  Frames(64);
  EXPECT_EQ(money->Value(), 10);
  ASSERT_NE(view.ShownText(), nullptr);
  EXPECT_EQ(*view.ShownText(), "Now pay!");
  EXPECT_FLOAT_EQ(tutorial._arrow->GetTransform().Position().x, 20.0f) << "the arrow stands over the desk";
}

TEST_F(FreeMoneyPileTest, ACollectedPileIsGoneOnRestartOfItsStoreOnly) {
  // The flag is written before the pile exists, as an earlier run would have left it. It belongs
  // to store 2, so the pile of store 3 must ignore it.
  Store().SetInt("TakeMoneyFreeFirst2", 1);
  Open(2, 10);
  EXPECT_FALSE(pile->GetGameObject().ActiveSelf());
  EXPECT_TRUE(pile->Monies().empty());
  Open(3, 10);
  EXPECT_TRUE(pile->GetGameObject().ActiveSelf());
  EXPECT_EQ(pile->Monies().size(), 3u);
}

// The wallet is saved with every step it gets, and so is what the pile has paid: a kill after any
// frame of the collection, then a restart, pays the pile's value once in all.
TEST_F(FreeMoneyPileTest, AKillMidCollectionThenARestartPaysThePileOnce) {
  // The last count, 90, equals the frames the restarted run gets below to pay whatever is still
  // owed.
  for (int crashAfter : {1, 6, 20, 31, 36, 90}) {
    SCOPED_TRACE("killed after frame " + std::to_string(crashAfter));
    RestartFigureRun();
    // The store is emptied before the wallet becomes persistent, so no balance from the previous
    // round can come back.
    Store().DeleteAll();
    money->SetPersistence(sharedvars::Persistence::Currency());
    Open(2, 30);
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(crashAfter);
    Store().SimulateCrash();
    // Once the pile is finished its partial amount is removed, so the flag then stands for the
    // full 30; before that the partial key holds what was paid. In both cases the saved wallet
    // must equal that sum, or a restart would pay too much or too little.
    const bool done = Store().GetInt("TakeMoneyFreeFirst2") == 1;
    const int32_t paid = done ? 30 : Store().GetInt("TakeMoneyFreePaid2");
    EXPECT_EQ(std::stoi(Store().GetString("money", "0")), paid);

    RestartFigureRun();
    money->SetPersistence(sharedvars::Persistence::Currency());
    Open(2, 30, false);
    EXPECT_EQ(money->Value(), paid);
    // An unfinished pile comes back and owes only the rest: with 12 of 30 saved, it would have to
    // pay 18 more.
    EXPECT_EQ(pile->GetGameObject().ActiveSelf(), !done);
    player->GetTransform().SetPosition({0, 0, 0});
    Frames(90);
    EXPECT_EQ(money->Value(), 30);
    EXPECT_EQ(Store().GetInt("TakeMoneyFreeFirst2"), 1);
    EXPECT_FALSE(Store().HasKey("TakeMoneyFreePaid2"));
  }
}

}  // namespace
}  // namespace Kestrolane

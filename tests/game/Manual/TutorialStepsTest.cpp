/*
 * Runs the tutorial's step components the way play does: by raising the events of a zone, a
 * cashier or a goods generator, or by moving the player into a trigger. A step starts listening
 * when it is enabled, so each test sets a step's fields on an inactive object and activates it
 * afterwards. Results are read from the text bubble, the arrow, the tutorial camera, stored
 * integers, dispatched events or the log. The fixture's Game object links the steps to the
 * tutorial and the text view. Times are counted at 64 frames to the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Interaction/BuyZone.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/Shelf.h"
#include "game/Manual/CheckTutCompleted.h"
#include "game/Manual/OpenUIHRFirst.h"
#include "game/Manual/SellGoodFirst.h"
#include "game/Manual/SetCameraIntroduce.h"
#include "game/Manual/SetHaveReception.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TakeGoodFirst.h"
#include "game/Manual/TutTakeCupToFroster.h"
#include "game/Manual/TutorialTextView.h"
#include "game/Manual/WaitBuyZoneShowTut.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/ScreenRateUs.h"
#include "game/UI/SetActiveRateUs.h"
#include "game/UI/UIManager.h"
#include "packages/cameras/VirtualCamera.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// A store with its tutorial (arrow, camera, blend), a text bubble and a main camera at (0, 10, -10)
// looking along +z.
class TutorialStepsTest : public testing::PlayerFigureTest {
 protected:
  TutorialStepsTest() {
    auto& tutorialObject = engine::GameObject::Create("Tutorial");
    tutorial = &tutorialObject.AddComponent<SystemTutorial>();
    tutorial->_arrow = engine::Ref<engine::GameObject>(engine::GameObject::Create("Arrow"));
    blend = &engine::GameObject::Create("Blend");
    blend->SetActive(false);
    tutorial->_cineBlendList = engine::Ref<engine::GameObject>(blend);
    camera = &engine::GameObject::Create("TutorialCamera").AddComponent<cameras::VirtualCamera>();
    tutorial->_cineTarget = engine::Ref<cameras::VirtualCamera>(camera);
    // The arrow is created active, so it is hidden here; a test that finds it showing can then put
    // that down to a step.
    tutorial->HideArrow();
    auto& main = engine::GameObject::Create("Main Camera");
    // The view test depends on this tag and position: a pad counts as on screen or not as seen
    // from here.
    main.SetTag(engine::Camera::kMainCameraTag);
    main.GetTransform().SetPosition({0, 10, -10});
    main.AddComponent<engine::Camera>();
    auto& viewObject = engine::GameObject::Create("TutorialTextView");
    view = &viewObject.AddComponent<TutorialTextView>();
    auto& bubble = engine::GameObject::Create("Bubble");
    view->_bgText = engine::Ref<engine::GameObject>(bubble);
    view->_textTut = engine::Ref<engine::ui::Text>(&bubble.AddComponent<engine::ui::Text>());
    // The view is added to an active object before it has its bubble, so the bubble is hidden by
    // hand.
    bubble.SetActive(false);
    game = &engine::GameObject::Create("Game").AddComponent<Game>();
    game->SystemTutorial = engine::Ref<SystemTutorial>(tutorial);
    game->TutorialTextView = engine::Ref<TutorialTextView>(view);
  }

  // An inactive zone object with a pay pad at `position`; `configure` adds its step before it wakes.
  template <class Step>
  Step& MakeZone(engine::Vector3 position, ZonePurchase** zoneOut = nullptr) {
    // The returned step is still asleep. The caller sets the step's fields and then activates its
    // object; until then, raising the zone's events is not expected to reach it.
    auto& object = engine::GameObject::Create("Zone");
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    auto& pad = object.AddComponent<BuyZone>();
    auto& zone = object.AddComponent<ZonePurchase>();
    // The field is set by name, and EXPECT_TRUE turns a failed attempt into a test failure instead
    // of leaving a zone without its pad.
    EXPECT_TRUE(testing::SetEditorField(zone, "_buyZone", engine::Ref<BuyZone>(&pad)));
    if (zoneOut != nullptr) *zoneOut = &zone;
    return object.AddComponent<Step>();
  }

  SystemTutorial* tutorial = nullptr;
  engine::GameObject* blend = nullptr;
  cameras::VirtualCamera* camera = nullptr;
  TutorialTextView* view = nullptr;
  Game* game = nullptr;
};

TEST_F(TutorialStepsTest, ATutorialZoneQueuesItselfWithAVisitOnlyWhenItsPadIsOutOfView) {
  struct Row {
    const char* what;
    engine::Vector3 position;
    bool completed;
    bool queued;
    bool visit;
  };
  // The camera at (0, 10, -10) looks along +z, so a pad at (0, 10, 0) is straight ahead at
  // distance 10. A pad at x = 200 is just as deep but 200 units to the side, far outside the view,
  // and needs a camera visit.
  const Row rows[] = {
      {"on screen", {0, 10, 0}, false, true, false},
      {"out of view", {200, 10, 0}, false, true, true},
      {"bought before", {0, 10, 0}, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ZonePurchase* zone = nullptr;
    CheckTutCompleted& step = MakeZone<CheckTutCompleted>(row.position, &zone);
    step.isTutorial = true;
    step._textTutorial = "Buy the shelf!";
    step.GetGameObject().SetActive(true);
    // Marks the tutorial as done before it is asked for, so the request that follows must queue
    // nothing.
    if (row.completed) zone->SetStateTutorial.Raise();
    zone->CheckTutorial.Raise();
    // The step waits half a second, 32 frames. Frame 31 must still find the tutorial idle, and
    // frame 33 must find the step queued.
    Frames(31);
    EXPECT_FALSE(tutorial->IsRunning());  // 0.5 s later
    Frames(2);
    EXPECT_EQ(tutorial->IsRunning(), row.queued);
    EXPECT_EQ(blend->ActiveSelf(), row.visit);
    if (row.visit) {
      // A visit to a zone uses the ordinary camera size, not the close 7.5 of an introducing step.
      EXPECT_FLOAT_EQ(camera->OrthographicSize(), 11.0f);
    }
    if (row.queued) {
      ASSERT_NE(view->ShownText(), nullptr);
      EXPECT_EQ(*view->ShownText(), "Buy the shelf!");
    }
    // Six seconds let the 3-second step and its visit end, so the next row starts with an idle
    // tutorial and a hidden blend object. The text is cleared by hand, since the rows use the same
    // words and a leftover would pass for a new one.
    Frames(6 * 64);
    view->OnHideTextTut();
  }
}

TEST_F(TutorialStepsTest, ABoughtShelfIntroducesTheGeneratorOfItsGoodsWithTheCloseCamera) {
  auto& stations = engine::GameObject::Create("Stations");
  // The stations stay inactive: the shelf and the generators serve as data to match by type and do
  // not have to run.
  stations.SetActive(false);
  auto& shelfObject = engine::GameObject::Create("Shelf");
  shelfObject.GetTransform().SetParent(&stations.GetTransform());
  Shelf& shelf = shelfObject.AddComponent<Shelf>();
  shelf.ShelfType = static_cast<Item::ShelfType>(2);
  // The generator that matches the shelf's type 2 is second in the list, so a step that took the
  // first entry would fail the Follow check below.
  for (const int type : {1, 2}) {
    auto& generatorObject = engine::GameObject::Create("Generator" + std::to_string(type));
    generatorObject.GetTransform().SetParent(&stations.GetTransform());
    generatorObject.GetTransform().SetPosition({static_cast<float>(type), 0, 0});
    GoodsGenerator& generator = generatorObject.AddComponent<GoodsGenerator>();
    generator.ShelfType = static_cast<Item::ShelfType>(type);
    game->GoodsSpawners.emplace_back(&generator);
  }
  SetCameraIntroduce& step = MakeZone<SetCameraIntroduce>({0, 0, 0});
  step.GetGameObject().SetActive(true);
  // Raising the event by hand stands for a purchase that has just produced this shelf.
  step.Zone()->Spawned.Raise(&shelf);
  EXPECT_EQ(step.IntroducedShelf(), &shelf);
  EXPECT_EQ(camera->Follow(), &game->GoodsSpawners[1]->GetGameObject().GetTransform());
  EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.5f);
  // An introducing step shows its target through the camera alone.
  EXPECT_FALSE(tutorial->_arrow->ActiveSelf());
  // A shelf whose goods no generator makes introduces nothing.
  Frames(4 * 64);
  // The first introduction's 3 seconds have passed by now, so a running tutorial could come from
  // nothing but the second raise. None of the generators has type 7.
  shelf.ShelfType = static_cast<Item::ShelfType>(7);
  step.Zone()->Spawned.Raise(&shelf);
  EXPECT_FALSE(tutorial->IsRunning());
}

TEST_F(TutorialStepsTest, TheStaffRoomGrantsThreeGemsWithEffectEachTimeItIsBought) {
  std::vector<std::tuple<int32_t, bool>> gems;
  // The listener takes an amount and a flag, the same pair of types the step sends. It is added
  // before the zone wakes, so no grant can go by unseen.
  vn::corelib::KEvent::AddListener("ADD_GEM", engine::Action<int32_t, bool>([&gems](int32_t amount, bool fx) {
                                     gems.emplace_back(amount, fx);
                                   }));
  OpenUIHRFirst& step = MakeZone<OpenUIHRFirst>({0, 0, 0});
  step.GetGameObject().SetActive(true);
  // Null is enough here, because the gems do not depend on which object was spawned.
  step.Zone()->Spawned.Raise(nullptr);
  Frames(1);
  EXPECT_EQ(gems, (std::vector<std::tuple<int32_t, bool>>{{3, true}}));
}

TEST_F(TutorialStepsTest, AReceptionWithoutItsZoneRecordLogsTheIdAndSavesNothing) {
  auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
  save.Initialize();
  ZonePurchase* zone = nullptr;
  SetHaveReception& step = MakeZone<SetHaveReception>({0, 0, 0}, &zone);
  // No zone record has this id, so the step's lookup must fail and the id must turn up in the
  // message.
  EXPECT_TRUE(testing::SetEditorField(*zone, "_id", 4711));
  step._zonePurchase = engine::Ref<ZonePurchase>(zone);
  step.GetGameObject().SetActive(true);
  // Counted after the zone has woken, so records added during setup are not blamed on the step.
  const size_t records = save.Data.UnlockableItemsData.size();
  step.OnSpawned(nullptr);
  std::vector<std::string> errors;
  for (const std::string& error : Messages(engine::LogLevel::Error)) {
    // rfind with position 0 tests for a prefix. It keeps this step's own messages and drops errors
    // logged by other parts of the scene.
    if (error.rfind("SetHaveReception", 0) == 0) errors.push_back(error);
  }
  EXPECT_EQ(errors, std::vector<std::string>{"SetHaveReception: no zone record with id 4711"});
  // The failed lookup must not add a record in place of the missing one.
  EXPECT_EQ(save.Data.UnlockableItemsData.size(), records);
}

TEST_F(TutorialStepsTest, TheRatingScreenIsOfferedOncePerInstallation) {
  // A stored 1 means the screen was offered before and must stay hidden; a stored 0 lets it show.
  // Both passes end with 1 in the store.
  for (const int stored : {1, 0}) {
    SCOPED_TRACE(stored);
    Store().SetInt("showRateUs", stored);
    auto& hudObject = engine::GameObject::Create("UI");
    hudObject.SetActive(false);
    UIManager& display = hudObject.AddComponent<UIManager>();
    auto& screenObject = engine::GameObject::Create("ScreenRateUs");
    ScreenRateUs& screen = screenObject.AddComponent<ScreenRateUs>();
    screen.canvasGroup =
        engine::Ref<engine::ui::CanvasGroup>(&screenObject.AddComponent<engine::ui::CanvasGroup>());
    // The screen is hidden to begin with, which needs its canvas group, so that IsShown below
    // reflects what the step did.
    screen.HideUI();
    display.screenRateUs = engine::Ref<ScreenRateUs>(&screen);
    // The display gets its rating screen before it wakes, and it wakes before the step can ask for
    // that screen.
    hudObject.SetActive(true);
    SetActiveRateUs& step = MakeZone<SetActiveRateUs>({0, 0, 0});
    step.GetGameObject().SetActive(true);
    step.Zone()->Spawned.Raise(nullptr);
    EXPECT_EQ(engine::ui::IsShown(screenObject), stored == 0);
    EXPECT_EQ(Store().GetInt("showRateUs"), 1);
    // The display is removed at once and not at a later frame, because the next pass creates
    // another UIManager straight away.
    engine::Object::DestroyImmediate(&hudObject);
  }
}

TEST_F(TutorialStepsTest, TheDrinkMachineHintShowsOnThePlayersFirstEntryPerStore) {
  engine::RegisterWorldComponents();
  auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
  // The level number is set before the save system starts and ends up in the hint's key: level 0
  // stores TutTakeCupToFroster0.
  save.LevelGame = 0;
  save.Initialize();
  auto& trigger = engine::GameObject::Create("FrosterTrigger");
  trigger.SetActive(false);
  auto& box = trigger.AddComponent<engine::BoxCollider>();
  // The box reaches 1 unit from the origin along each axis, so a figure at x = 50 is well outside
  // and one at the origin is inside.
  box.SetSize({2, 2, 2});
  box.SetIsTrigger(true);
  TutTakeCupToFroster& step = trigger.AddComponent<TutTakeCupToFroster>();
  step._textManual = "Take a cup!";
  step.target = engine::Ref<engine::GameObject>(engine::GameObject::Create("Froster"));
  trigger.SetActive(true);
  auto& customer = engine::GameObject::Create("Customer");
  // The customer has the same collider as the player, so size cannot be what sets them apart for
  // the trigger.
  customer.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
  customer.GetTransform().SetPosition({50, 0, 0});
  Player& player = MakePlayer(
      3, [](engine::GameObject& figure) { figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
  // The player is parked far off before the next frames run, so that the first entry is the one
  // made in the loop below.
  player.GetTransform().SetPosition({50, 0, 0});
  Frames(2);
  // A customer enters the box first and must not use up the hint.
  customer.GetTransform().SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_EQ(view->ShownText(), nullptr);
  for (const int visit : {1, 2}) {
    SCOPED_TRACE(visit);
    player.GetTransform().SetPosition({0, 0, 0});
    Frames(2);
    // The first entry shows the text and stores the key; the second finds the key and shows
    // nothing.
    EXPECT_EQ(view->ShownText() != nullptr, visit == 1);
    EXPECT_EQ(Store().GetInt("TutTakeCupToFroster0"), 1);
    // The text is cleared and the player moved out again, so the next pass is a new entry and a
    // visible text could not be left over from this one.
    view->OnHideTextTut();
    player.GetTransform().SetPosition({50, 0, 0});
    Frames(2);
  }
  // The key of level 1 is untouched, so the hint is still due in that store.
  EXPECT_EQ(Store().GetInt("TutTakeCupToFroster1"), 0);
}

TEST_F(TutorialStepsTest, TheFirstSaleAndFirstTakeHintsShowTheirTextAndPointAtTheirTargetOnlyWhileEnabled) {
  auto& stations = engine::GameObject::Create("Stations");
  // The desk and the generator never wake; the test needs their events, which can be raised on
  // inactive components.
  stations.SetActive(false);
  Cashier& desk = stations.AddComponent<Cashier>();
  GoodsGenerator& generator = stations.AddComponent<GoodsGenerator>();
  struct Row {
    const char* what;
    // A reference, so that raising it reaches the very event the step listens to and not a copy.
    engine::Event<>& notice;
    std::function<HintStep&(engine::GameObject&)> add;
  };
  // The lambdas state their return type because a deduced one would drop the reference and return
  // a copy of the step.
  const Row rows[] = {
      {"first sale", desk.SellGoodFirst,
       [&desk](engine::GameObject& object) -> HintStep& {
         auto& step = object.AddComponent<SellGoodFirst>();
         step._cashier = engine::Ref<Cashier>(&desk);
         return step;
       }},
      {"first take", generator.TakeGoodFirst,
       [&generator](engine::GameObject& object) -> HintStep& {
         auto& step = object.AddComponent<TakeGoodFirst>();
         step._goodsGenerator = engine::Ref<GoodsGenerator>(&generator);
         return step;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto& object = engine::GameObject::Create("Step");
    object.SetActive(false);
    HintStep& step = row.add(object);
    step._textManual = row.what;
    auto& target = engine::GameObject::Create("Target");
    target.GetTransform().SetPosition({4, 0, 6});
    step.target = engine::Ref<engine::GameObject>(target);
    // The first raise comes while the step's object is inactive and must go unheard.
    row.notice.Raise();
    EXPECT_EQ(view->ShownText(), nullptr) << "not listening before it is enabled";
    object.SetActive(true);
    row.notice.Raise();
    ASSERT_NE(view->ShownText(), nullptr);
    EXPECT_EQ(*view->ShownText(), row.what);
    ASSERT_TRUE(tutorial->_arrow->ActiveSelf());
    // The arrow is compared in x and z alone, since it floats above its target and moves up and
    // down.
    EXPECT_FLOAT_EQ(tutorial->_arrow->GetTransform().Position().x, 4.0f);
    EXPECT_FLOAT_EQ(tutorial->_arrow->GetTransform().Position().z, 6.0f);
    // Text and arrow are cleared before the last raise, so a text seen after it could come from
    // nothing but a step that still listens.
    view->OnHideTextTut();
    tutorial->HideArrow();
    object.SetActive(false);
    row.notice.Raise();
    EXPECT_EQ(view->ShownText(), nullptr) << "no longer listening once disabled";
  }
}

TEST_F(TutorialStepsTest, ABoughtZoneShowsItsTextASecondLater) {
  WaitBuyZoneShowTut& step = MakeZone<WaitBuyZoneShowTut>({0, 0, 0});
  // The step has a pad field of its own, apart from the zone's, and it gets the same pad that
  // MakeZone put on the object.
  EXPECT_TRUE(testing::SetEditorField(step, "_buyZone", engine::Ref<BuyZone>(step.GetComponent<BuyZone>())));
  step._txtTut = "Hire a cashier!";
  step.GetGameObject().SetActive(true);
  step.Zone()->Spawned.Raise(nullptr);
  // The text is due after 64 frames: at 63 there is nothing yet, and at 65 it must be up.
  Frames(63);
  EXPECT_EQ(view->ShownText(), nullptr);
  Frames(2);
  ASSERT_NE(view->ShownText(), nullptr);
  EXPECT_EQ(*view->ShownText(), "Hire a cashier!");
}

}  // namespace
}  // namespace Kestrolane

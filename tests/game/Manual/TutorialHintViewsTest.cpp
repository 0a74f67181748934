/*
 * Follows tutorial hints to what the player sees: text and pointing go from SystemTutorial to the
 * bubble and the pointer arrow, and button hints go from PanelTutorial to a hand placed by a
 * button. The fixture builds the tutorial, the views and the Game object that refers to them. The
 * button tests must call MakeDisplayAndOverlay first, which adds the buttons and the overlay.
 * Stored integers decide which hints are still due, and taps and dispatched events end them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "game/Manual/ButtonTutorialType.h"
#include "game/Manual/PanelTutorial.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialTextView.h"
#include "game/Systems/Game.h"
#include "game/UI/UIManager.h"
#include "game/kit/Components/PointerArrow.h"
#include "tests/game/Player/PlayerFigureFixture.h"

namespace Kestrolane {
namespace {

// A store with its tutorial, the text bubble, the player's pointer arrow, and a display whose
// world-map and quest buttons sit on a canvas.
class TutorialHintViewsTest : public testing::PlayerFigureTest {
 protected:
  TutorialHintViewsTest() {
    auto& tutorialObject = engine::GameObject::Create("Tutorial");
    tutorial = &tutorialObject.AddComponent<SystemTutorial>();
    tutorial->_arrow = engine::Ref<engine::GameObject>(engine::GameObject::Create("Arrow"));
    auto& pointerObject = engine::GameObject::Create("PointerArrow");
    // The pointer starts hidden, so it is seen active after the tutorial has shown it and not
    // before.
    pointerObject.SetActive(false);
    pointer = &pointerObject.AddComponent<PointerArrow>();
    tutorial->_arrowPlayer = engine::Ref<PointerArrow>(pointer);

    auto& viewObject = engine::GameObject::Create("TutorialTextView");
    // The view wakes with its bubble and text already set. The bubble is created active, and the
    // first test expects it hidden by the time the constructor is done.
    viewObject.SetActive(false);
    view = &viewObject.AddComponent<TutorialTextView>();
    bubble = &engine::GameObject::Create("Bubble");
    bubble->GetTransform().SetParent(&viewObject.GetTransform());
    view->_bgText = engine::Ref<engine::GameObject>(bubble);
    view->_textTut = engine::Ref<engine::ui::Text>(&bubble->AddComponent<engine::ui::Text>());
    viewObject.SetActive(true);

    auto& game = engine::GameObject::Create("Game").AddComponent<Game>();
    game.SystemTutorial = engine::Ref<SystemTutorial>(tutorial);
    game.TutorialTextView = engine::Ref<TutorialTextView>(view);
  }

  // The display with both buttons active under a canvas, and the overlay with a pooled hand.
  void MakeDisplayAndOverlay(bool pooledHand) {
    // The template names RectTransform by a string, so the UI types are registered before it is
    // loaded.
    engine::RegisterUiComponents();
    Write("templates/Hand.template.json",
          R"({"objects": [{"name": "Hand", "components": [{"type": "RectTransform"}]}]})");
    hand = engine::Resources::Load<engine::Template>("templates/Hand");
    // ASSERT_TRUE needs a function that returns void, so the helper passes its results on through
    // the fixture's fields.
    ASSERT_TRUE(hand);
    if (pooledHand) vn::corelib::KPool::CreatePrefabPool(hand, {});
    auto& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::ui::RectTransform>();
    auto& hudObject = engine::GameObject::Create("UI");
    hudObject.SetActive(false);
    display = &hudObject.AddComponent<UIManager>();
    for (const char* name : {"BtnStoreMap", "BtnQuest"}) {
      auto& button = engine::GameObject::Create(name);
      button.GetTransform().SetParent(&canvas.GetTransform());
      // Both buttons share one parent and one position. With the overlay's offset of (20, -10) the
      // hand belongs at (120, -60) for either of them.
      button.AddComponent<engine::ui::RectTransform>().SetAnchoredPosition({100.0f, -50.0f});
      button.AddComponent<engine::ui::Button>();
      (std::string(name) == "BtnQuest" ? display->BtnQuest : display->BtnStoreMap) =
          engine::Ref<engine::GameObject>(button);
    }
    // The flag and the two stored values are set before the display wakes, so that it finds both
    // buttons allowed.
    display->isShowBtnQuest = true;
    Store().SetInt("ShowButtonStore", 1);
    Store().SetInt("ShowBtnQuest", 1);
    hudObject.SetActive(true);
    auto& overlayObject = engine::GameObject::Create("PanelTutorial");
    overlayObject.SetActive(false);
    overlay = &overlayObject.AddComponent<PanelTutorial>();
    auto& background = engine::GameObject::Create("Dim");
    overlay->imgBg = engine::Ref<engine::ui::Image>(&background.AddComponent<engine::ui::Image>());
    // Template, background and offset are in place before the overlay is activated, and the
    // display with its buttons is already active by then.
    overlay->handTemplate = hand;
    overlay->offsetAnchor = {20.0f, -10.0f};
    overlayObject.SetActive(true);
  }

  engine::ui::Button& ButtonOf(engine::Ref<engine::GameObject>& object) {
    return *object->GetComponent<engine::ui::Button>();
  }

  SystemTutorial* tutorial = nullptr;
  PointerArrow* pointer = nullptr;
  TutorialTextView* view = nullptr;
  engine::GameObject* bubble = nullptr;
  UIManager* display = nullptr;
  PanelTutorial* overlay = nullptr;
  std::shared_ptr<const engine::Template> hand;
};

// The text changes at once while the bubble's scale grows from 0 to 1, reaching full size within
// 32 frames, half a second.
TEST_F(TutorialHintViewsTest, TheBubbleGrowsWithEachTextAndHidesAtOnce) {
  EXPECT_FALSE(bubble->ActiveSelf());
  tutorial->ShowTextTut("Take the goods!");
  EXPECT_TRUE(bubble->ActiveSelf());
  EXPECT_EQ(*view->ShownText(), "Take the goods!");
  Frames(10);
  EXPECT_GT(bubble->GetTransform().LocalScale().x, 0.0f);
  // The second text arrives while the bubble is still growing, so the scale has to drop back to 0
  // instead of carrying on.
  tutorial->ShowTextTut("Fill the shelf!");
  EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, 0.0f);  // restarted from nothing
  Frames(32);
  EXPECT_FLOAT_EQ(bubble->GetTransform().LocalScale().x, 1.0f);
  EXPECT_EQ(*view->ShownText(), "Fill the shelf!");
  tutorial->HideTextTut();
  EXPECT_EQ(view->ShownText(), nullptr);
  // A disabled view hears nothing from the tutorial's immediate calls.
  view->SetEnabled(false);
  tutorial->ShowTextTut("ignored");
  EXPECT_EQ(view->ShownText(), nullptr);
}

TEST_F(TutorialHintViewsTest, PointingShowsThePlayersArrowAndAnIntroducingStepDoesNot) {
  auto& target = engine::GameObject::Create("Shelf").GetTransform();
  tutorial->SetPosition(target, false);
  EXPECT_TRUE(pointer->GetGameObject().ActiveSelf());
  EXPECT_EQ(pointer->Target.Get(), &target.GetGameObject());
  tutorial->HideArrow();
  EXPECT_FALSE(pointer->GetGameObject().ActiveSelf());
  // The last flag marks an introducing step. It runs through the same tutorial but leaves the
  // pointer hidden, unlike the direct SetPosition call above.
  tutorial->AddTargetToQueue(engine::GameObject::Create("Generator").GetTransform(), "", true, false, true);
  EXPECT_FALSE(pointer->GetGameObject().ActiveSelf());
}

TEST_F(TutorialHintViewsTest, BothButtonHintsAskedInOneFrameLeaveTheWorldMapHintAndTheQuestTapStoresItsFlag) {
  MakeDisplayAndOverlay(true);
  // The overlay asks 5 frames after its start; the hand comes 2 frames after the request.
  int frames = 0;
  // The bound of 20 keeps the loop finite if no hand comes; the check after it sets the real limit
  // of 9 frames.
  for (; frames < 20 && overlay->Hand() == nullptr; ++frames) Frames(1);
  EXPECT_LE(frames, 9);
  engine::GameObject* out = overlay->Hand();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->GetTransform().Parent(), display->BtnStoreMap->GetTransform().Parent());
  auto* rect = out->GetComponent<engine::ui::RectTransform>();
  // The hand is anchored to the top left corner. Its position is the button's (100, -50) plus the
  // offset (20, -10).
  EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.0f, 1.0f));
  EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(120.0f, -60.0f));
  EXPECT_TRUE(overlay->imgBg->GetGameObject().ActiveSelf());
  Frames(4);
  ASSERT_NE(view->ShownText(), nullptr);
  // The hand's parent and position are the same for both buttons, so the text is what tells the
  // world-map hint from the quest hint.
  EXPECT_EQ(*view->ShownText(), "Open world map!");
  // Both buttons got their tap handler; the quest's tap ends the hint and stores its flag.
  ButtonOf(display->BtnQuest).OnClick.Invoke();
  // The quest button's handler works although the hand on show belongs to the world-map hint.
  EXPECT_EQ(Store().GetInt("ShowTutorialDailyQuest"), 1);
  EXPECT_TRUE(Game::instance()->alreadyShowBtnDailyQuest);
  Frames(4);  // the world-map hint is asked again and its hand comes back
  ASSERT_NE(overlay->Hand(), nullptr);
  ButtonOf(display->BtnStoreMap).OnClick.Invoke();
  // Tapping the map button does not store the map hint as done; that happens with a tap on the map
  // ground, as the next test shows.
  EXPECT_EQ(Store().GetInt("ShowTutorialMap"), 0);
  // By now the quest button has no handler left, so a later tap on it could not store the flag
  // again.
  EXPECT_EQ(ButtonOf(display->BtnQuest).OnClick.ListenerCount(), 0u);
}

TEST_F(TutorialHintViewsTest, AMapGroundTapEndsOnlyAShownInsideHintAndAHandWithoutAPoolIsDestroyed) {
  MakeDisplayAndOverlay(false);
  // With both hints stored as done the overlay asks for no button hint on its own. No frame has
  // run since it was activated, so the values are there before it asks.
  Store().SetInt("ShowTutorialMap", 1);
  Store().SetInt("ShowTutorialDailyQuest", 1);
  vn::corelib::KEvent::Dispatch("CLICK_WORLDMAP_GROUND");
  Frames(1);
  EXPECT_EQ(Store().GetInt("ShowTutorialMap"), 1);
  // The value goes back to 0 so that a store by the next ground tap would show.
  Store().SetInt("ShowTutorialMap", 0);
  vn::corelib::KEvent::Dispatch("CLICK_WORLDMAP_GROUND");
  Frames(1);
  EXPECT_EQ(Store().GetInt("ShowTutorialMap"), 0);  // no hint was shown: nothing stored

  // The cast gives the null argument the type RectTransform*; a bare nullptr would be passed as
  // std::nullptr_t. As there is no button to sit by, the hand goes under the overlay itself.
  vn::corelib::KEvent::Dispatch(PanelTutorial::SHOW_BUTTON_TUTORIAL, ButtonTutorialType::WorldMapInside,
                                static_cast<engine::ui::RectTransform*>(nullptr));
  Frames(3);
  // Held as a Ref because the hand is destroyed below, and a Ref can still be tested after that.
  const engine::Ref<engine::GameObject> out(overlay->Hand());
  ASSERT_TRUE(out);
  EXPECT_EQ(out->GetTransform().Parent(), &overlay->GetGameObject().GetTransform());
  // The same event that stored nothing before now stores the flag, because the inside hint is
  // showing.
  vn::corelib::KEvent::Dispatch("CLICK_WORLDMAP_GROUND");
  Frames(1);
  EXPECT_EQ(Store().GetInt("ShowTutorialMap"), 1);
  EXPECT_FALSE(out);
}

}  // namespace
}  // namespace Kestrolane

/*
 * Checks where a pointer click ends up: on a UI button, swallowed by something in front, handed to
 * a world target, or tapped onto a physics collider. The fixture provides one event system, one
 * canvas and a recording world target, and its buttons append their names to a shared list, so a
 * test reads the outcome from that list and from the world's clicks. ClickAt and Click deliver a
 * click at once, while the press and release tests set a pointer's state and step a frame after
 * each change. Tests of collider taps first clear the world target, because the tap is what
 * happens when no target is set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IWorldPointerTarget.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/ColliderTapHandler.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the game world and keeps the screen points of clicks that no interface element
// took, in order of arrival.
class RecordingWorld : public IWorldPointerTarget {
 public:
  void OnWorldClick(Vector2 screenPoint) override { clicks.push_back(screenPoint); }
  std::vector<Vector2> clicks;
};

// Each test gets its own event system, canvas and click list. Positions are in screen pixels, with
// a box's x and y giving its lower-left corner from that of its parent.
class EventSystemTest : public testing::UiTest {
 protected:
  EventSystemTest() {
    events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    // The target is registered statically, not on one event system, so it also serves systems a
    // test creates later.
    EventSystem::SetWorldTarget(&world);
    canvas = &MakeCanvas();
  }

  // A button with an image that records its clicks into `clicked`.
  Button& MakeButton(const std::string& name, RectTransform& parent, float x, float y, float w = 200,
                     float h = 100) {
    GameObject& object = MakeBox(name, parent, x, y, w, h).GetGameObject();
    object.AddComponent<Image>();
    auto& button = object.AddComponent<Button>();
    // The name is captured by value because the listener runs after this method has returned.
    button.OnClick.AddListener([this, name] { clicked.push_back(name); });
    return button;
  }

  // The panel is as large as the 800 × 600 canvas but has no graphic, so it only affects how its
  // children are hit and cannot be hit itself.
  CanvasGroup& MakePanel(const std::string& name, float alpha, bool interactable, bool blocks) {
    RectTransform& panel = MakeBox(name, *canvas, 0, 0, 800, 600);
    auto& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(alpha);
    group.SetInteractable(interactable);
    group.SetBlocksRaycasts(blocks);
    return group;
  }

  // The dereference relies on the group sitting on an object made by MakeBox, which has a
  // RectTransform.
  RectTransform& PanelRect(CanvasGroup& group) { return *group.GetComponent<RectTransform>(); }

  RecordingWorld world;
  EventSystem* events = nullptr;
  RectTransform* canvas = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(EventSystemTest, APointerHitsTheTopMostRaycastTarget) {
  // The boxes span (100, 100) to (300, 200) and (150, 120) to (350, 220), so (160, 130) lies in
  // both and (110, 110) only in the first.
  MakeButton("back", *canvas, 100, 100);
  MakeButton("front", *canvas, 150, 120);
  events->ClickAt({160, 130});  // both hold the point: the later one is drawn on top
  events->ClickAt({110, 110});  // only the back one
  EXPECT_THAT(clicked, ElementsAre("front", "back"));

  // A canvas of higher sorting order is on top, wherever it is in the hierarchy.
  clicked.clear();
  RectTransform& overlay = MakeCanvas("overlay", 1);
  MakeButton("overlay button", overlay, 100, 100);
  // Moves the first canvas to the end of the sibling order, where hierarchy alone would draw it on
  // top; the overlay's sorting order must still win.
  canvas->GetGameObject().GetTransform().SetSiblingIndex(99);
  events->ClickAt({160, 130});
  EXPECT_THAT(clicked, ElementsAre("overlay button"));
  EXPECT_THAT(world.clicks, IsEmpty());
}

TEST_F(EventSystemTest, GraphicsThatAreNotTargetsLetThePointerThrough) {
  Button& back = MakeButton("back", *canvas, 100, 100);
  MakeBox("label", *back.GetComponent<RectTransform>(), 0, 0, 200, 100).GetGameObject().AddComponent<Text>();
  events->ClickAt({150, 150});  // the label has no handler: its button takes the click
  EXPECT_THAT(clicked, ElementsAre("back"));

  Image& cover = MakeBox("cover", *canvas, 0, 0, 800, 600).GetGameObject().AddComponent<Image>();
  events->ClickAt({150, 150});  // caught by the cover, which takes no clicks
  // Either switch, the raycast flag or the enabled state, must be enough to let the pointer
  // through, so each is tried with the other left on.
  cover.SetRaycastTarget(false);
  events->ClickAt({150, 150});
  cover.SetRaycastTarget(true);
  cover.SetEnabled(false);
  events->ClickAt({150, 150});
  // One click came through the label and two past the switched-off cover. The click the cover
  // caught shows up neither here nor in the world.
  EXPECT_THAT(clicked, ElementsAre("back", "back", "back"));
  EXPECT_THAT(world.clicks, IsEmpty());
}

TEST_F(EventSystemTest, AHiddenPanelGetsNoPointerEventsAndANonInteractableOneSwallowsThem) {
  MakeButton("under", *canvas, 100, 100);
  // Invisible and not blocking, yet still interactable, so the click passes through because of the
  // blocking flag and not because the button refuses it.
  CanvasGroup& hidden = MakePanel("hidden", 0.0f, true, false);
  MakeButton("hidden button", PanelRect(hidden), 100, 100);
  events->ClickAt({150, 150});
  EXPECT_THAT(clicked, ElementsAre("under"));
  events->ClickAt({500, 500});  // nothing of the interface: the world's
  EXPECT_THAT(world.clicks, ElementsAre(Vector2{500, 500}));

  // A blocking child group does not undo its hidden parent: the flags are ANDed.
  auto& inner = PanelRect(hidden).GetTransform().GetChild(0).GetGameObject().AddComponent<CanvasGroup>();
  inner.SetBlocksRaycasts(true);
  events->ClickAt({150, 150});
  EXPECT_THAT(clicked, ElementsAre("under", "under"));

  // Shown but not interactable: its button is hit and ignores the click; nothing below gets it.
  hidden.SetAlpha(1.0f);
  hidden.SetBlocksRaycasts(true);
  hidden.SetInteractable(false);
  events->ClickAt({150, 150});
  events->ClickAt({500, 500});  // the panel itself has no graphic: this falls through
  EXPECT_THAT(clicked, ElementsAre("under", "under"));
  // The first entry is from the click made while the panel was hidden; only the second one is new.
  EXPECT_THAT(world.clicks, ElementsAre(Vector2{500, 500}, Vector2{500, 500}));

  hidden.SetInteractable(true);
  events->ClickAt({150, 150});
  EXPECT_THAT(clicked.back(), "hidden button");
}

TEST_F(EventSystemTest, AMissFallsThroughToTheWorldOnlyWhenATargetIsSet) {
  MakeButton("button", *canvas, 100, 100);
  events->ClickAt({700, 50});
  EXPECT_THAT(world.clicks, ElementsAre(Vector2{700, 50}));
  // With no target and no camera or collider in the scene, the missed click simply ends here.
  EventSystem::SetWorldTarget(nullptr);
  events->ClickAt({700, 50});
  EXPECT_THAT(world.clicks.size(), 1u);
  EXPECT_THAT(clicked, IsEmpty());
}

// Counts taps on the collider of its own game object. It is a component so that it can be attached
// beside the collider.
class TapCounter : public Behaviour, public ColliderTapHandler {
 public:
  void OnColliderTap() override { ++taps; }
  int taps = 0;
};

TEST_F(EventSystemTest, WithoutAnotherTargetAMissTapsTheColliderUnderThePointerAndACoveredOneIsNot) {
  EventSystem::SetWorldTarget(nullptr);
  GameObject& cameraObject = GameObject::Create("Camera");
  // The tag marks this camera as the main one, which turns the screen point into a ray.
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>();
  // From z = -10 the block at the origin lies under the screen centre, (400, 300) on the 800 × 600
  // screen.
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  GameObject& block = GameObject::Create("Block");
  block.AddComponent<BoxCollider>().SetSize({2, 2, 2});
  TapCounter& taps = block.AddComponent<TapCounter>();

  events->ClickAt({400, 300});
  EXPECT_EQ(taps.taps, 1);

  // This button spans (300, 250) to (500, 350) and so covers the screen centre; the tap count must
  // stay at 1.
  MakeButton("cover", *canvas, 300, 250);
  events->ClickAt({400, 300});
  EXPECT_EQ(taps.taps, 1);
  EXPECT_THAT(clicked, ElementsAre("cover"));
}

TEST_F(EventSystemTest, AWorldPressTapsOnlyWhenReleasedOnTheSameColliderWithoutADrag) {
  EventSystem::SetWorldTarget(nullptr);
  GameObject& cameraObject = GameObject::Create("Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  Camera& camera = cameraObject.AddComponent<Camera>();
  cameraObject.GetTransform().SetPosition({0, 0, -10});
  GameObject& block = GameObject::Create("Block");
  block.AddComponent<BoxCollider>().SetSize({2, 2, 2});
  TapCounter& taps = block.AddComponent<TapCounter>();
  GameObject& other = GameObject::Create("Other block");
  // The first block reaches from x = -1 to 1 and this one from 2 to 4, so a point on one is never
  // on the other.
  other.GetTransform().SetPosition({3, 0, 0});
  other.AddComponent<BoxCollider>().SetSize({2, 2, 2});
  TapCounter& otherTaps = other.AddComponent<TapCounter>();
  // The screen points are computed from the camera, so the test does not depend on its field of
  // view.
  const Vector3 onBlock3 = camera.WorldToScreenPoint({0, 0, 0});
  const Vector3 onOther3 = camera.WorldToScreenPoint({3, 0, 0});
  const Vector2 onBlock{onBlock3.x, onBlock3.y};
  const Vector2 onOther{onOther3.x, onOther3.y};
  input::Pointer& mouse = input::Input::Current().Mouse();
  StepFrames(1);
  // Holds the button down for one frame at each point and releases it at the last one. The path
  // must not be empty, since back() needs an element.
  const auto press = [&](std::vector<Vector2> path) {
    for (Vector2 at : path) {
      mouse.Set(true, at);
      StepFrames(1);
    }
    mouse.Set(false, path.back());
    StepFrames(1);
  };

  // The release is exactly where the press was, so comparing only those two points would count a
  // tap; the movement in between has to be remembered.
  press({onBlock, {onBlock.x - 200, onBlock.y}, onBlock});  // a drag of the map ending on the block
  EXPECT_EQ(taps.taps, 0);
  press({onBlock, {onBlock.x + 4, onBlock.y}});  // within the threshold
  EXPECT_EQ(taps.taps, 1);
  ASSERT_LT(onOther.x - onBlock.x, 200.0f);
  // With so large a threshold the distance can no longer rule the tap out, which leaves the change
  // of collider as the only reason.
  events->worldTapThreshold = 1000;
  press({onBlock, onOther});  // released on another collider
  EXPECT_EQ(taps.taps, 1);
  EXPECT_EQ(otherTaps.taps, 0);
}

TEST_F(EventSystemTest, AWorldSpaceCanvasTakesNoPointerEvents) {
  // The button would hold the point on a screen-space canvas, so the world click below shows that
  // this canvas is skipped.
  canvas->GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::WorldSpace);
  MakeButton("in the world", *canvas, 100, 100);
  events->ClickAt({150, 150});
  EXPECT_THAT(clicked, IsEmpty());
  EXPECT_THAT(world.clicks.size(), 1u);
}

TEST_F(EventSystemTest, TouchPressAndReleaseOverTheSameObjectMakeAClick) {
  input::Input& input = input::Input::Current();
  input.SetTouchscreenPresent(true);
  input::Pointer& touch = input.GetTouchscreen().PrimaryTouch();
  MakeButton("button", *canvas, 100, 100);
  StepFrames(1);  // the event system has started

  touch.Set(true, {150, 150});
  StepFrames(1);
  EXPECT_THAT(clicked, IsEmpty());  // a press alone is no click
  // The finger moves about 104 pixels but stays on the button, so a drag across the same object
  // still counts as a click.
  touch.Set(true, {250, 180});
  StepFrames(1);
  touch.Set(false, {250, 180});
  StepFrames(1);
  EXPECT_THAT(clicked, ElementsAre("button"));

  // A press that began on the interface must not become a world click when it ends over the world.
  touch.Set(true, {150, 150});  // pressed on the button, released beside it
  StepFrames(1);
  touch.Set(false, {500, 500});
  StepFrames(1);
  touch.Set(true, {500, 500});  // pressed and released on the world
  StepFrames(1);
  touch.Set(false, {510, 500});
  StepFrames(1);
  EXPECT_THAT(clicked.size(), 1u);
  // The world gets the release point, not the press point, and gets nothing from the press that
  // started on the button.
  EXPECT_THAT(world.clicks, ElementsAre(Vector2{510, 500}));
}

TEST_F(EventSystemTest, WithoutATouchScreenTheMouseClicks) {
  // No touchscreen is reported as present here, so the mouse has to drive the same press and
  // release path.
  input::Pointer& mouse = input::Input::Current().Mouse();
  MakeButton("button", *canvas, 100, 100);
  StepFrames(1);
  mouse.Set(true, {150, 150});
  StepFrames(1);
  mouse.Set(false, {150, 150});
  StepFrames(1);
  EXPECT_THAT(clicked, ElementsAre("button"));
}

TEST_F(EventSystemTest, TheCurrentSystemCanBeDisabledAndHaveItsObjectDestroyed) {
  MakeButton("button", *canvas, 100, 100);
  EXPECT_EQ(EventSystem::Current(), events);
  auto& second = GameObject::Create("second").AddComponent<EventSystem>();
  // The system enabled last becomes the current one; disabling it gives the place back to the
  // earlier one.
  EXPECT_EQ(EventSystem::Current(), &second);

  second.SetEnabled(false);
  EXPECT_EQ(EventSystem::Current(), events);
  second.ClickAt({150, 150});  // a disabled system clicks nothing
  EXPECT_FALSE(second.Click(*canvas->GetTransform().GetChild(0).GetGameObject().GetComponent<Button>()));
  EXPECT_THAT(clicked, IsEmpty());

  // The check waits for a frame to finish the destruction. The second system is still disabled
  // then, so no current system is left.
  Object::Destroy(events->GetGameObject());
  StepFrames(1);
  EXPECT_EQ(EventSystem::Current(), nullptr);
  second.SetEnabled(true);
  EXPECT_EQ(EventSystem::Current(), &second);
}

TEST_F(EventSystemTest, ClickingAButtonGoesThroughWhateverCoversIt) {
  Button& button = MakeButton("button", *canvas, 100, 100);
  EXPECT_TRUE(events->Click(button));
  button.SetInteractable(false);
  // The result tells whether the click reached the button, not whether its listeners ran, which is
  // why "button" appears only once in the list below.
  EXPECT_TRUE(events->Click(button));  // reached, and ignored
  button.SetInteractable(true);
  MakeButton("cover", *canvas, 0, 0, 800, 600);
  // The click still happens and lands on the cover, so the call returns false while "cover" is
  // recorded.
  EXPECT_FALSE(events->Click(button));
  EXPECT_THAT(clicked, ElementsAre("button", "cover"));
}

}  // namespace
}  // namespace engine::ui

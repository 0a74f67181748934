/*
 * Drives the interface with a simulated mouse and checks what reaches the widgets. A test sets the
 * mouse state and steps one frame, and the scene's event system turns the change between frames
 * into presses, drags and clicks. The shared fixture builds an event system and a canvas first,
 * and the scrolling tests add a view with wider content on top of it. Positions are screen pixels,
 * so the expected numbers follow from the boxes and the pointer's x. The last tests cover row
 * layout, a toggle and an input field, which use the same canvas or stand alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// Records every pointer event it gets as "<kind> <x>,<y> d<dx>,<dy>".
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
 public:
  void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
  void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
  void OnBeginDrag(const PointerEventData& e) override { Add("begin", e); }
  void OnDrag(const PointerEventData& e) override { Add("drag", e); }
  void OnEndDrag(const PointerEventData& e) override { Add("end", e); }

  std::vector<std::string> events;

 private:
  // Keeps the x parts alone, cut to whole numbers: a drag at x 130 after a frame at 115 is stored
  // as "drag 130 d15".
  void Add(const std::string& kind, const PointerEventData& e) {
    events.push_back(kind + " " + std::to_string(static_cast<int>(e.position.x)) + " d" +
                     std::to_string(static_cast<int>(e.delta.x)));
  }
};

class ScrollAndPointerTest : public testing::UiTest {
 protected:
  ScrollAndPointerTest() {
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    canvas = &MakeCanvas();
    StepFrames(1);
  }

  // Holds the mouse at (x, 100) with the button up or down for one frame. Since y is fixed at 100,
  // a box must span that height to be hit. This sets a state, not an event: the same call twice in
  // a row gives a frame without movement.
  void Pointer(bool pressed, float x) {
    input::Input::Current().Mouse().Set(pressed, {x, 100});
    StepFrames(1);
  }

  RectTransform* canvas = nullptr;
};

TEST_F(ScrollAndPointerTest, APressThatMovesPastTheThresholdBecomesADrag) {
  GameObject& object = MakeBox("Pad", *canvas, 0, 0, 400, 200).GetGameObject();
  object.AddComponent<Image>();
  auto& probe = object.AddComponent<PointerProbe>();
  Pointer(true, 100);
  Pointer(true, 105);  // within the threshold: no drag yet
  Pointer(true, 115);
  Pointer(true, 115);  // still: no drag event
  Pointer(true, 130);
  Pointer(false, 130);
  // Deltas are measured from the pointer's previous frame, so the press at 100 reports d100 from
  // the starting x of 0. The move to 105 is 5 from the press and stays a press; 115 is 15 away and
  // starts the drag, with d10 from 105. Begin and the first drag arrive in the same frame, and on
  // release up comes before end.
  EXPECT_EQ(probe.events, (std::vector<std::string>{"down 100 d100", "begin 115 d10", "drag 115 d10",
                                                    "drag 130 d15", "up 130 d0", "end 130 d0"}));
}

TEST_F(ScrollAndPointerTest, ADragTakenBelowAButtonEndsItsPressWithoutAClick) {
  GameObject& pad = MakeBox("Pad", *canvas, 0, 0, 400, 200).GetGameObject();
  auto& probe = pad.AddComponent<PointerProbe>();
  GameObject& buttonObject =
      MakeBox("Button", *pad.GetComponent<RectTransform>(), 0, 0, 400, 200).GetGameObject();
  // The pad has no graphic in this test, so the pointer hits the button's image, and the drag has
  // to find the probe through the button's parent.
  buttonObject.AddComponent<Image>();
  auto& button = buttonObject.AddComponent<Button>();
  int clicks = 0;
  button.OnClick.AddListener([&] { ++clicks; });

  Pointer(true, 100);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_TRUE(probe.events.empty());  // the button takes the press
  Pointer(true, 150);
  EXPECT_FALSE(button.IsPressed());
  Pointer(false, 150);
  EXPECT_EQ(clicks, 0);
  // There is no down or up here, because the press belonged to the button. The pad gets just the
  // drag: 150 is 50 from the press at 100.
  EXPECT_EQ(probe.events, (std::vector<std::string>{"begin 150 d50", "drag 150 d50", "end 150 d0"}));

  // The pointer jumps back from 150 to 100 in the frame of the press. Drag distance counts from
  // the press, so this jump starts no drag.
  Pointer(true, 100);  // a press without moving still clicks
  Pointer(false, 100);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button.IsPressed());
}

class ScrollRectTest : public ScrollAndPointerTest {
 protected:
  // A 100 × 100 view over a 500-wide content whose left edge starts on the view's.
  ScrollRectTest() {
    RectTransform& view = MakeBox("View", *canvas, 100, 50, 100, 100);
    view.GetGameObject().AddComponent<Image>();
    scroll = &view.GetGameObject().AddComponent<ScrollRect>();
    RectLayout layout;
    // With anchors and pivot at the lower-left corner, the anchored x is the offset of the
    // content's left edge from the view's. It runs from 0 down to -400, the 500 of content less
    // the 100 of view.
    layout.anchorMin = layout.anchorMax = layout.pivot = {0.0f, 0.0f};
    layout.sizeDelta = {500, 100};
    content = &MakeRect("Content", &view, layout);
    scroll->SetContent(content);
    scroll->SetVertical(false);
    scroll->OnValueChanged.Add([this](Vector2 position) { changes.push_back(position.x); });
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<float> changes;
};

TEST_F(ScrollRectTest, NormalisedPositionMapsTheHiddenWidth) {
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
  scroll->SetHorizontalNormalizedPosition(0.25f);
  // 0.25 of the 400 hidden pixels moves the content 100 to the left.
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -100.0f);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.25f);
  StepFrames(1);
  StepFrames(1);
  EXPECT_EQ(changes, (std::vector<float>{0.25f}));  // once, after the frame that moved it

  content->SetSizeDelta({50, 100});  // no larger than the view
  // Content 50 wide in a view of 100 hides nothing, so there is no hidden width to divide by. The
  // content was last put at -100, and the result is a plain 1.
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsEdgesThenInertiaCoasts) {
  Pointer(true, 150);
  Pointer(true, 140);  // the drag begins here
  Pointer(true, 100);  // and moves the content with the pointer
  EXPECT_TRUE(scroll->IsDragging());
  // Movement counts from where the drag began, not from the press: 100 - 140 = -40. Counting from
  // the press at 150 would give -50.
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -40.0f);
  EXPECT_LT(scroll->Velocity().x, 0.0f);
  // 400 - 140 would put the content at 260, leaving a gap on the left. The pointer is also outside
  // the view here, which spans x 100 to 200, and the drag goes on regardless.
  Pointer(true, 400);  // clamped: the content's left edge stays on the view's
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 0.0f);
  Pointer(true, 60);
  Pointer(false, 60);
  EXPECT_FALSE(scroll->IsDragging());
  const float released = content->AnchoredPosition().x;
  const float speed = scroll->Velocity().x;
  // Stops the test if the release left no real speed, since the coasting checks below would then
  // mean nothing.
  ASSERT_LT(speed, -1.0f);
  StepFrames(1);
  EXPECT_LT(content->AnchoredPosition().x, released);  // coasting on
  EXPECT_GT(scroll->Velocity().x, speed);              // and slowing
  StepFrames(600);
  EXPECT_EQ(scroll->Velocity().x, 0.0f);
  EXPECT_GE(content->AnchoredPosition().x, -400.0f);

  // The speed is large enough for a single frame to pass the edge at -400, so both the clamp and
  // the zeroed velocity show after one step.
  scroll->SetVelocity({-100000, 0});  // against the far edge: stops there
  StepFrames(1);
  EXPECT_FLOAT_EQ(content->AnchoredPosition().x, -400.0f);
  EXPECT_EQ(scroll->Velocity().x, 0.0f);
}

TEST_F(ScrollAndPointerTest, HorizontalLayoutPlacesChildrenInARowOnDemand) {
  RectTransform& row = MakeBox("Row", *canvas, 0, 0, 300, 100);
  auto& layout = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  layout.SetSpacing(10);
  layout.SetPadding({5, 5, 3, 0});
  RectLayout cell;
  cell.sizeDelta = {40, 20};
  RectTransform& a = MakeRect("A", &row, cell);
  RectTransform& hidden = MakeRect("Hidden", &row, cell);
  // Sits between the two visible cells, so counting it would push B to x 125 and the preferred
  // width to 150.
  hidden.GetGameObject().SetActive(false);
  RectTransform& b = MakeRect("B", &row, cell);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  EXPECT_EQ(a.AnchorMin(), (Vector2{0, 1}));
  // Children are anchored to the row's top left and placed by their centres: x is padding 5 plus
  // half of 40, y is minus the top padding 3 and half of 20. B follows at 5 + 40 + 10 + 20 = 75,
  // and the preferred width is 5 + 40 + 10 + 40 + 5 = 100.
  EXPECT_EQ(a.AnchoredPosition(), (Vector2{25, -13}));
  EXPECT_EQ(b.AnchoredPosition(), (Vector2{75, -13}));
  EXPECT_FLOAT_EQ(layout.PreferredWidth(), 100.0f);
}

TEST_F(ScrollAndPointerTest, ToggleFlipsOnClickAndInputFieldReportsItsText) {
  GameObject& object = MakeBox("Toggle", *canvas, 0, 0, 100, 200).GetGameObject();
  object.AddComponent<Image>();
  auto& toggle = object.AddComponent<Toggle>();
  std::vector<bool> values;
  toggle.OnValueChanged.Add([&](bool on) { values.push_back(on); });
  Pointer(true, 50);
  Pointer(false, 50);
  // The second argument suppresses the notification, so the toggle is on again without an entry in
  // values.
  toggle.SetIsOn(true, false);
  toggle.SetInteractable(false);
  Pointer(true, 50);
  Pointer(false, 50);
  // A new toggle is on, so the first click reports false. The second click is ignored because the
  // toggle is not interactable, which also leaves it on.
  EXPECT_EQ(values, (std::vector<bool>{false}));
  EXPECT_TRUE(toggle.IsOn());

  auto& field = GameObject::Create("Field").AddComponent<InputField>();
  auto& shown = GameObject::Create("Shown").AddComponent<Text>();
  field.SetTextComponent(&shown);
  std::vector<std::string> edits;
  field.OnValueChanged.Add([&](const std::string& text) { edits.push_back("change " + text); });
  field.OnEndEdit.Add([&](const std::string& text) { edits.push_back("end " + text); });
  field.SetText("abc");
  field.SetText("abc");
  field.EndEdit();
  // Setting the same text again reports no change, while ending the edit reports the final text
  // once.
  EXPECT_EQ(edits, (std::vector<std::string>{"change abc", "end abc"}));
  EXPECT_EQ(shown.GetText(), "abc");
}

}  // namespace
}  // namespace engine::ui

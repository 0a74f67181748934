/*
 * Tests click events, buttons, sliders, images and texts by calling them directly, with no frames
 * stepped and no pointer simulated. The click event tests need no runtime and check order and
 * listener identity by collecting names in a trace. The widget tests create objects on a fresh
 * runtime and check how setters limit values and which states block a click.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using ::testing::ElementsAre;

// Supplies a member function to bind as a listener, and the trace that the lambdas write to as
// well.
struct Recorder {
  void Hit() { trace.push_back("member"); }
  std::vector<std::string> trace;
};

TEST(ClickEvent, RunsEditorActionsThenListenersInAddOrderOnASnapshot) {
  Recorder recorder;
  std::vector<std::string>& trace = recorder.trace;
  ClickEvent click;
  // Kept as a Listener object because removal goes by identity: the same object has to be passed
  // to add and remove.
  ClickEvent::Listener late = [&] { trace.push_back("late"); };
  ClickEvent::Listener added = [&] { trace.push_back("added"); };
  click.AddListener([&] {
    trace.push_back("first");
    click.RemoveListener(late);  // still runs in this click
    click.AddListener(added);    // runs from the next click on
  });
  click.AddListener(late);
  // Runs before the listeners although it is set last. The listener it adds stays silent in this
  // click, so the snapshot is taken before the editor actions run.
  click.SetEditorActions({[&] {
    trace.push_back("editor");
    click.AddListener([&] { trace.push_back("from editor"); });
  }});

  click.Invoke();
  EXPECT_THAT(trace, ElementsAre("editor", "first", "late"));
  trace.clear();
  click.Invoke();
  // "late" is gone now. "from editor" precedes "added" because the editor action added its
  // listener before "first" ran. Both callbacks add again during this click, which doesn't show in
  // its trace.
  EXPECT_THAT(trace, ElementsAre("editor", "first", "from editor", "added"));
}

TEST(ClickEvent, RemovesListenersByIdentity) {
  Recorder recorder;
  ClickEvent click;
  // A bound member made twice is one listener: remove-then-add leaves it exactly once.
  click.AddListener({&recorder, &Recorder::Hit});
  click.AddListener({&recorder, &Recorder::Hit});
  // This one removal must leave no bound member behind after two adds; otherwise the add that
  // follows would put "member" in the trace twice.
  click.RemoveListener({&recorder, &Recorder::Hit});
  click.AddListener({&recorder, &Recorder::Hit});
  // Two identical lambdas are two listeners.
  auto lambda = [&] { recorder.trace.push_back("lambda"); };
  click.AddListener(lambda);
  // Each call turns the lambda into a new listener with its own identity, so this removal matches
  // nothing and "lambda" still runs.
  click.RemoveListener(lambda);
  click.Invoke();
  EXPECT_THAT(recorder.trace, ElementsAre("member", "lambda"));

  click.SetEditorActions({[&] { recorder.trace.push_back("editor"); }});
  // Clears what was added in code. Editor actions are kept apart, so "editor" still runs while the
  // listener count is 0.
  click.RemoveAllListeners();
  recorder.trace.clear();
  click.Invoke();
  EXPECT_THAT(recorder.trace, ElementsAre("editor"));
  EXPECT_EQ(click.ListenerCount(), 0u);
}

class WidgetTest : public testing::UiTest {};

TEST_F(WidgetTest, AButtonClicksOnlyWhileActiveEnabledAndInteractable) {
  RectTransform& canvas = MakeCanvas();
  GameObject& object = MakeBox("button", canvas, 0, 0, 10, 10).GetGameObject();
  auto& button = object.AddComponent<Button>();
  int clicks = 0;
  button.OnClick.AddListener([&] { ++clicks; });
  PointerEventData event{{5, 5}};
  button.OnPointerClick(event);
  // Each state is restored before the next is tried, so every ignored click has exactly one cause.
  // Just the first click, made with all three in order, counts.
  button.SetInteractable(false);
  button.OnPointerClick(event);
  button.SetInteractable(true);
  button.SetEnabled(false);
  button.OnPointerClick(event);
  button.SetEnabled(true);
  object.SetActive(false);
  button.OnPointerClick(event);
  EXPECT_EQ(clicks, 1);
  button.OnClick.Invoke();  // the test's direct click ignores the state
  EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ASliderKeepsItsValueInItsRange) {
  auto& slider = GameObject::Create("switch").AddComponent<Slider>();
  EXPECT_EQ(slider.Value(), 0.0f);
  slider.SetValue(1.5f);
  EXPECT_EQ(slider.Value(), 1.0f);
  slider.SetRange(10, 20);
  // The old value 1 lies below the new range and is pulled up to its minimum. A normalised 0.25
  // then gives 10 + 0.25 × 10 = 12.5.
  EXPECT_EQ(slider.Value(), 10.0f);
  slider.SetNormalizedValue(0.25f);
  EXPECT_EQ(slider.Value(), 12.5f);
  EXPECT_EQ(slider.NormalizedValue(), 0.25f);
  // A minimum above the maximum leaves no valid value, so it is refused with an exception instead
  // of being swapped.
  EXPECT_THROW(slider.SetRange(2, 1), std::invalid_argument);

  // A switch drawn by a slider: not operable by itself, not greyed when so.
  slider.SetInteractable(false);
  // A local copy: the changed colour takes effect through SetColors.
  Selectable::ColorBlock colors = slider.Colors();
  colors.disabledColor = Color::White();
  slider.SetColors(colors);
  slider.SetTransition(Selectable::Transition::None);
  EXPECT_FALSE(slider.IsInteractable());
  EXPECT_EQ(slider.Colors().disabledColor, Color::White());
}

TEST_F(WidgetTest, AnImageKeepsItsFillInRangeAndTakesItsSpritesSize) {
  RectTransform& canvas = MakeCanvas();
  RectLayout stretched;
  // The anchors span 0.6 of the 800 × 600 canvas, 480 × 360, which differs from the sprite's size,
  // so a resize is visible.
  stretched.anchorMin = {0.2f, 0.2f};
  stretched.anchorMax = {0.8f, 0.8f};
  RectTransform& rect = MakeRect("logo", &canvas, stretched);
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.SetFillAmount(1.2f);
  EXPECT_EQ(image.FillAmount(), 1.0f);
  image.SetFillAmount(-0.5f);
  EXPECT_EQ(image.FillAmount(), 0.0f);
  image.SetFillAmount(0.4f);
  EXPECT_EQ(image.FillAmount(), 0.4f);

  image.SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(rect.AnchorMax(), (Vector2{0.8f, 0.8f}));
  image.SetSprite({"partner_logo", {256, 128}});
  image.SetNativeSize();
  EXPECT_EQ(rect.GetRect().width, 256.0f);
  EXPECT_EQ(rect.GetRect().height, 128.0f);
  // The upper anchor has moved onto the lower one. With the anchors still apart, the rect's size
  // would go on depending on its parent instead of staying 256 × 128.
  EXPECT_EQ(rect.AnchorMax(), (Vector2{0.2f, 0.2f}));
  EXPECT_EQ(image.GetSprite().name, "partner_logo");
}

TEST_F(WidgetTest, ATextKeepsRichTextTagsVerbatim) {
  auto& text = GameObject::Create("info").AddComponent<Text>();
  text.SetText("A NEW STORE OPEN WHEN YOU REACH THE <color=#FFB100>3</color>");
  text.Append(" STAR LEVEL");
  // The markup counts as ordinary characters: it comes back unchanged, and Append joins its text
  // straight after the closing tag.
  EXPECT_EQ(text.GetText(), "A NEW STORE OPEN WHEN YOU REACH THE <color=#FFB100>3</color> STAR LEVEL");
}

}  // namespace
}  // namespace engine::ui

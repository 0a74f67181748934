/*
 * Loads a complete interface scene from JSON and checks that references, editor actions and
 * default graphics are wired up. The fixture registers the component types and the callable
 * method, then writes the build list and the scene file. Each test installs the content scenes,
 * loads the scene, steps the runtime once and looks objects up by name. One test follows a click
 * from the event system through the button to a method on another object; the other checks which
 * graphic a button tints and which kind an image has.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentScenes.h"
#include "engine/content/EditorMethods.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/camera/Screen.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

// Counts the clicks an editor action list sends it.
class Counter : public Behaviour {
 public:
  int presses = 0;
  // Reached through the name "Press", which the fixture registers and the scene's onClick entry
  // refers to.
  void Press() { ++presses; }

  template <class V>
  void VisitFields(V&) {}
};

// Returns the first object with this name, or null. Names in the scene are unique, so the order of
// the search doesn't matter; a renamed object would make the callers that use the result unchecked
// dereference null.
GameObject* Find(const std::string& name) {
  for (GameObject* object : Runtime::Current().AllObjects()) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

class UiContent : public testing::ContentTest {
 protected:
  UiContent() {
    // Fixes the screen size, and with it the centre where the Buy button lies.
    Screen::SetResolution(800, 600);
    RegisterUiComponents();
    RegisterUiComponents();  // a second call changes nothing
    ComponentTypes::Register<Counter>("Counter");
    // The scene names this method as text, so it has to be registered before the scene is loaded.
    EditorMethods::Register<Counter>("Press", &Counter::Press);
    Write("build.json", R"({"scenes": [{"name": "Hud", "path": "scenes/Hud"}]})");
    // Ids are local labels for references: onClick points at id 1, an object, and Sell's
    // targetGraphic at id 2, a component on another button's child. Sell and Volume are anchored
    // to the lower-left corner, away from Buy in the centre, and Price is no raycast target, so
    // the click lands on Buy.
    Write("scenes/Hud.scene.json", R"({"objects": [
      {"id": 1, "name": "Counter", "components": [{"type": "Counter"}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 2}},
        {"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
       "children": [
        {"name": "Buy", "components": [
          {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
          {"type": "Image", "fields": {"color": {"r": 1, "g": 0, "b": 0, "a": 1}, "fillAmount": 0.25}},
          {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1}, "method": "Press"}]}}],
         "children": [{"name": "Price", "components": [
           {"type": "RectTransform"},
           {"id": 2, "type": "Text", "fields": {"text": "120", "raycastTarget": false}}]}]},
        {"name": "Sell", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0]}}, {"type": "Image", "fields": {"type": 3}},
          {"type": "Button", "fields": {"targetGraphic": {"ref": 2}}}]},
        {"name": "Volume", "components": [
          {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0]}},
          {"type": "Slider", "fields": {"minValue": 0, "maxValue": 10, "value": 4}}]}]}]})");
  }
};

TEST_F(UiContent, ACanvasWithAButtonAndATextLoadsAndAClickRunsTheEditorAction) {
  ASSERT_TRUE(ContentScenes::Install());
  ASSERT_TRUE(runtime.Scenes().LoadScene("scenes/Hud"));
  runtime.Step();
  GameObject* canvas = Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetComponent<ui::Canvas>()->SortingOrder(), 2);
  EXPECT_FLOAT_EQ(canvas->GetComponent<ui::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_EQ(Find("Price")->GetComponent<ui::Text>()->GetText(), "120");
  EXPECT_FALSE(Find("Price")->GetComponent<ui::Text>()->RaycastTarget());
  EXPECT_FLOAT_EQ(Find("Buy")->GetComponent<ui::Image>()->FillAmount(), 0.25f);
  EXPECT_EQ(Find("Buy")->GetComponent<ui::Image>()->GetColor(), (ui::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(Find("Buy")->GetComponent<ui::RectTransform>()->SizeDelta().x, 200.0f);
  EXPECT_FLOAT_EQ(Find("Volume")->GetComponent<ui::Slider>()->Value(), 4.0f);
  EXPECT_FLOAT_EQ(Find("Volume")->GetComponent<ui::Slider>()->MaxValue(), 10.0f);

  ui::Button* buy = Find("Buy")->GetComponent<ui::Button>();
  // Counts the actions that came from the scene file; no listener is added in code, so the press
  // below can come from this one alone.
  EXPECT_EQ(buy->OnClick.EditorActionCount(), 1u);
  // The scene's own event system clicks the button, which sits at the screen's centre.
  ASSERT_EQ(ui::EventSystem::Current(), Find("EventSystem")->GetComponent<ui::EventSystem>());
  EXPECT_TRUE(ui::EventSystem::Current()->Click(*buy));
  EXPECT_EQ(Find("Counter")->GetComponent<Counter>()->presses, 1);
}

TEST_F(UiContent, AButtonTintsItsOwnGraphicUnlessContentNamesAnotherAndAnImageKeepsItsKind) {
  ASSERT_TRUE(ContentScenes::Install());
  ASSERT_TRUE(runtime.Scenes().LoadScene("scenes/Hud"));
  runtime.Step();
  ui::Image* buyImage = Find("Buy")->GetComponent<ui::Image>();
  // Buy names no graphic and falls back to the image on its own object.
  EXPECT_EQ(Find("Buy")->GetComponent<ui::Button>()->TargetGraphic(), buyImage);
  // Sell has an image too, but the reference in the content wins, even though it leads to a text
  // under another button.
  EXPECT_EQ(Find("Sell")->GetComponent<ui::Button>()->TargetGraphic(),
            Find("Price")->GetComponent<ui::Text>());
  // Buy sets a fill amount of 0.25 but no type, and stays Simple: a fill amount alone doesn't make
  // an image Filled. Type 3 on Sell does.
  EXPECT_EQ(buyImage->GetType(), ui::Image::Type::Simple);
  EXPECT_EQ(Find("Sell")->GetComponent<ui::Image>()->GetType(), ui::Image::Type::Filled);
}

}  // namespace
}  // namespace engine

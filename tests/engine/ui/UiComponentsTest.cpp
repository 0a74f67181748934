/*
 * Checks that interface components can be described in JSON templates, instantiated and dumped
 * back. The loading tests register the component types first, write a template through the content
 * fixture, load it by its path without the extension and inspect the instantiated copy. Malformed
 * input is covered too: an unknown field or an enum number out of range makes the whole load fail.
 * The last test uses no template and checks how nested canvas groups decide whether a panel is
 * shown.
 */
#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/ObjectDump.h"
#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

class UiComponentsTest : public testing::ContentTest {};

TEST_F(UiComponentsTest, InterfaceComponentsLoadWithTheirFields) {
  // Must come before the load, which has to know the component type names used in the template.
  RegisterUiComponents();
  // Vectors are written as arrays and colours as objects with named channels. The child carries a
  // canvas of its own, which shows that components load below the root as well.
  Write("templates/Panel.template.json", R"({"objects": [{"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}},
      {"type": "Image", "fields": {"sprite": {"name": "bg", "size": [64, 32]}, "fillAmount": 0.25,
                                   "color": {"r": 1, "g": 0, "b": 0, "a": 1}}},
      {"type": "Text", "fields": {"text": "Hello", "raycastTarget": false}},
      {"type": "Button", "fields": {"interactable": false}}],
      "children": [{"name": "Layer", "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}}]}]}]})");
  const auto panel = Resources::Load<Template>("templates/Panel");
  // On failure this prints the logged messages, which tell why the template was refused.
  ASSERT_TRUE(panel) << ::testing::PrintToString(log.Messages());
  GameObject& copy = Instantiate(*panel);
  const auto* rect = copy.GetComponent<ui::RectTransform>();
  EXPECT_EQ(rect->AnchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(rect->SizeDelta(), (Vector2{0, 0}));
  EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().GetComponent<ui::Canvas>()->SortingOrder(), 3);
  EXPECT_FLOAT_EQ(copy.GetComponent<ui::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_EQ(copy.GetComponent<ui::Image>()->GetSprite().name, "bg");
  EXPECT_FLOAT_EQ(copy.GetComponent<ui::Image>()->FillAmount(), 0.25f);
  EXPECT_EQ(copy.GetComponent<ui::Image>()->GetColor(), (ui::Color{1, 0, 0, 1}));
  EXPECT_EQ(copy.GetComponent<ui::Text>()->GetText(), "Hello");
  EXPECT_FALSE(copy.GetComponent<ui::Text>()->RaycastTarget());
  EXPECT_FALSE(copy.GetComponent<ui::Button>()->Interactable());
}

// Loads a tree, dumps it, loads the dump as a new template and compares the two dumps. A field
// that is dumped in a form the loader can't read, or reads differently, breaks the second half.
TEST_F(UiComponentsTest, EveryWidgetRoundTripsThroughTheDumpAndAMisspeltFieldIsRefused) {
  RegisterUiComponents();
  Write("templates/Screen.template.json", R"({"objects": [{"name": "Screen", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [100, 50]}},
      {"type": "Canvas", "fields": {"sortingOrder": 4}},
      {"type": "CanvasGroup", "fields": {"alpha": 0.25}},
      {"type": "EventSystem"}],
      "children": [{"name": "Logo", "components": [
        {"type": "RectTransform"},
        {"type": "Image", "fields": {"sprite": {"name": "logo", "size": [48, 24]}}},
        {"type": "Text", "fields": {"text": "Go"}},
        {"type": "Button"}]}]}]})");
  const auto screen = Resources::Load<Template>("templates/Screen");
  ASSERT_TRUE(screen) << ::testing::PrintToString(log.Messages());
  GameObject& copy = Instantiate(*screen);
  EXPECT_NE(copy.GetComponent<ui::EventSystem>(), nullptr);
  const nlohmann::ordered_json dump = ObjectDump::Of(copy);
  // The dump, written back as a template, loads into the same tree.
  nlohmann::ordered_json again = dump;
  // The library reads a list of string and value pairs as an object, and the inner braces as an
  // array, so the file holds {"objects": [dump]}, the shape a template needs.
  Write("templates/Again.template.json", nlohmann::ordered_json{{"objects", {again}}}.dump());
  const auto reread = Resources::Load<Template>("templates/Again");
  ASSERT_TRUE(reread) << ::testing::PrintToString(log.Messages());
  GameObject& second = Instantiate(*reread);
  nlohmann::ordered_json secondDump = ObjectDump::Of(second);
  // Instance ids differ between the copies; everything else is the same.
  auto stripIds = [](nlohmann::ordered_json json) {
    // A std::function, because a lambda can't call itself by name. It edits nodes in place, while
    // stripIds takes its argument by value, so the original dumps stay whole for the checks below.
    std::function<void(nlohmann::ordered_json&)> strip = [&](nlohmann::ordered_json& node) {
      if (node.is_object()) {
        // Erased before the loop starts, since removing a key while iterating over the same object
        // would invalidate the iteration.
        node.erase("id");
        for (auto& [key, value] : node.items()) strip(value);
      } else if (node.is_array()) {
        for (auto& value : node) strip(value);
      }
    };
    strip(json);
    return json;
  };
  // An ordered_json object compares its keys in order too, so the second dump must list components
  // and fields in the same sequence as the first.
  EXPECT_EQ(stripIds(dump), stripIds(secondDump));
  // Two dumps that both lost a component would still be equal, so these lines check that the event
  // system and the sprite's name are really in there.
  EXPECT_NE(dump.dump().find("\"EventSystem\""), std::string::npos);
  EXPECT_NE(dump.dump().find("\"logo\""), std::string::npos);

  Write("templates/Typo.template.json", R"({"objects": [{"name": "Typo", "components": [
      {"type": "Image", "fields": {"sprit": {"name": "logo"}}}]}]})");
  // Refusing the file is not enough: the log must also contain the misspelt key, so that whoever
  // wrote the content can find it.
  EXPECT_FALSE(Resources::Load<Template>("templates/Typo"));
  bool named = false;
  for (const std::string& line : log.Messages()) named = named || line.find("sprit") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(UiComponentsTest, AGridLayoutAndAGreyscaleEffectLoadWithTheirSettingsAndAnUnknownConstraintIsRefused) {
  RegisterUiComponents();
  // Splices the constraint into the JSON as bare text, so "1" becomes the number 1. The good and
  // the bad template differ in this value alone, which ties the refusal at the end to it.
  const auto grid = [](const std::string& constraint) {
    return R"({"objects": [{"name": "Grid", "components": [
        {"type": "RectTransform", "fields": {"sizeDelta": [450, 300]}},
        {"type": "GridLayoutGroup", "fields": {"cellSize": [150, 150], "spacing": [4, 6], "startCorner": 1,
          "startAxis": 1, "childAlignment": 4, "constraint": )" +
           constraint + R"(, "constraintCount": 3,
          "padding": {"left": 1, "right": 2, "top": 3, "bottom": 4}}},
        {"type": "GreyscaleEffect", "fields": {"effectMode": 1}}]}]})";
  };
  Write("templates/Grid.template.json", grid("1"));
  const auto made = Resources::Load<Template>("templates/Grid");
  ASSERT_TRUE(made) << ::testing::PrintToString(log.Messages());
  GameObject& copy = Instantiate(*made);
  const ui::GridLayoutSettings& settings = copy.GetComponent<ui::GridLayoutGroup>()->Settings();
  EXPECT_EQ(settings.cellSize, (Vector2{150, 150}));
  EXPECT_EQ(settings.spacing, (Vector2{4, 6}));
  // Enums are stored as numbers: corner 1 is UpperRight, axis 1 is Vertical, alignment 4 is
  // MiddleCenter and constraint 1 is FixedColumnCount.
  EXPECT_EQ(settings.startCorner, ui::GridLayoutSettings::Corner::UpperRight);
  EXPECT_EQ(settings.startAxis, ui::GridLayoutSettings::Axis::Vertical);
  EXPECT_EQ(settings.childAlignment, ui::TextAnchor::MiddleCenter);
  EXPECT_EQ(settings.constraint, ui::GridLayoutSettings::Constraint::FixedColumnCount);
  EXPECT_EQ(settings.constraintCount, 3);
  // The offset's order is left, right, top, bottom; four different values would expose a swapped
  // pair.
  EXPECT_EQ(settings.padding, (ui::RectOffset{1, 2, 3, 4}));
  EXPECT_EQ(copy.GetComponent<ui::GreyscaleEffect>()->EffectMode(), ui::GreyscaleEffect::Mode::Grayscale);

  // 3 matches no constraint, and the load fails instead of falling back to a default.
  Write("templates/BadGrid.template.json", grid("3"));
  EXPECT_FALSE(Resources::Load<Template>("templates/BadGrid"));
}

TEST_F(UiComponentsTest, APanelShownByItsOwnGroupUnderAHiddenParentGroupIsNotShown) {
  auto& parent = GameObject::Create("Hud");
  auto& parentGroup = parent.AddComponent<ui::CanvasGroup>();
  auto& panel = GameObject::Create("Panel");
  panel.GetTransform().SetParent(&parent.GetTransform());
  auto& panelGroup = panel.AddComponent<ui::CanvasGroup>();
  parentGroup.SetAlpha(0.5f);
  panelGroup.SetAlpha(0.5f);
  // Alphas multiply up the hierarchy: 0.5 × 0.5 = 0.25, and anything above zero like this still
  // counts as shown.
  EXPECT_FLOAT_EQ(ui::CanvasGroup::EffectiveAlpha(panel), 0.25f);
  EXPECT_TRUE(ui::IsShown(panel));
  parentGroup.SetAlpha(0.0f);
  panelGroup.SetAlpha(1.0f);
  // The panel's own alpha is 1, but the parent's 0 makes the product 0. Looking at the panel's
  // group alone would give the wrong answer.
  EXPECT_FALSE(ui::IsShown(panel));
  parentGroup.SetEnabled(false);  // a disabled group fades nothing
  EXPECT_TRUE(ui::IsShown(panel));
  parent.SetActive(false);
  // Activity counts apart from alpha: the parent's group is still disabled and the panel's alpha
  // is 1, yet an inactive parent hides the panel.
  EXPECT_FALSE(ui::IsShown(panel));
}

}  // namespace
}  // namespace engine

#include "engine/ui/UiComponents.h"

#include <gtest/gtest.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

class UiComponentsTest : public testing::ContentTest {};

TEST_F(UiComponentsTest, InterfaceComponentsLoadWithTheirFields) {
  RegisterUiComponents();
  Write("templates/Panel.template.json", R"({"objects": [{"name": "Panel", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": false}},
      {"type": "Image", "fields": {"sprite": {"name": "bg", "size": [64, 32]}, "fillAmount": 0.25,
                                   "color": {"r": 1, "g": 0, "b": 0, "a": 1}}},
      {"type": "Text", "fields": {"text": "Hello", "raycastTarget": false}},
      {"type": "Button", "fields": {"interactable": false}}],
      "children": [{"name": "Layer", "components": [{"type": "Canvas", "fields": {"sortingOrder": 3}}]}]}]})");
  const auto panel = Resources::Load<Template>("templates/Panel");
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

}  // namespace
}  // namespace engine

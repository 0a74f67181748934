#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/world/camera/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/RuntimeTest.h"

namespace engine::ui::testing {

// A fresh runtime with an 800 × 600 screen, and builders for interface objects.
class UiTest : public engine::testing::RuntimeTest {
 protected:
  UiTest() { Screen::SetResolution(800, 600); }

  // An object with a rect transform under `parent` (a root when null), laid out as given.
  static RectTransform& MakeRect(const std::string& name, RectTransform* parent, const RectLayout& layout,
                                 Vector2 anchoredPosition = {}) {
    GameObject& object = GameObject::Create(name);
    if (parent != nullptr) object.GetTransform().SetParent(&parent->GetTransform(), false);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetLayout(layout);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
  }

  // A screen-space canvas covering the screen.
  static RectTransform& MakeCanvas(const std::string& name = "Canvas", int32_t sortingOrder = 0) {
    GameObject& object = GameObject::Create(name);
    auto& rect = object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return rect;
  }

  // A box whose lower-left corner lies (x, y) from its parent's lower-left corner: screen pixels
  // under a screen-covering canvas.
  static RectTransform& MakeBox(const std::string& name, RectTransform& parent, float x, float y, float width,
                                float height) {
    RectLayout layout;
    layout.anchorMin = layout.anchorMax = layout.pivot = Vector2::Zero();
    layout.sizeDelta = {width, height};
    return MakeRect(name, &parent, layout, {x, y});
  }
};

}  // namespace engine::ui::testing

/*
 * Checks helpers that search and relabel an object tree, and helpers that size, mask and clear UI
 * widgets. The hierarchy tests build small trees through one fixture helper and query them from
 * the root. The size test is a plain table that needs no runtime, while the mask and image tests
 * use boxes and textures of known size, so each expected number can be worked out by hand. Several
 * checks read the layer, UV or texture state left by the step before, so the order of statements
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "framework/Util/HierarchyExtensions.h"
#include "framework/Util/UIBehaviourExtensions.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector4;
using Velmorant::Util::HierarchyExtensions;
using Velmorant::Util::UIBehaviourExtensions;

class HierarchyExtensionsTest : public engine::testing::RuntimeTest {
 protected:
  // Siblings follow the order of these calls, and the expected name lists depend on that order.
  static GameObject& Child(const std::string& name, GameObject& parent) {
    GameObject& go = GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    return go;
  }
};

// The tree is Root with Panel/BtnPlay, BtnQuit/BtnPlay and an inactive BtnHidden, so one name
// occurs twice and one match is switched off.
TEST_F(HierarchyExtensionsTest, ChildNamesAndSearches) {
  GameObject& root = GameObject::Create("Root");
  GameObject& panel = Child("Panel", root);
  Child("BtnPlay", panel);
  GameObject& quit = Child("BtnQuit", root);
  GameObject& again = Child("BtnPlay", quit);
  GameObject& hidden = Child("BtnHidden", root);
  hidden.SetActive(false);

  // The prefix is cut from each match and a repeated name is listed once: a depth-first walk meets
  // Play, Quit and then the second Play, which is dropped. Passing true leaves out the inactive
  // button; false brings Hidden back.
  EXPECT_EQ(HierarchyExtensions::GetChildNames(&root.GetTransform(), "Btn", true),
            (std::vector<std::string>{"Play", "Quit"}));
  EXPECT_EQ(HierarchyExtensions::GetChildNames(&root.GetTransform(), "Btn", false),
            (std::vector<std::string>{"Play", "Quit", "Hidden"}));
  // Unlike the name list, this search keeps both objects called BtnPlay.
  EXPECT_EQ(HierarchyExtensions::GetChildsWithName(&root.GetTransform(), "BtnPlay", true).size(), 2u);
  // This search begins with the given transform itself, so the root can match its own name.
  EXPECT_EQ(HierarchyExtensions::GetChildWith(&root.GetTransform(), "Root"), &root.GetTransform());
  EXPECT_EQ(HierarchyExtensions::FindRecursive(&root.GetTransform(), "Root"), nullptr);  // descendants only
  // Each slash goes down one level, which selects the BtnPlay under BtnQuit and not the one under
  // Panel.
  EXPECT_EQ(HierarchyExtensions::FindTransform(&root, "BtnQuit/BtnPlay"), &again.GetTransform());
  EXPECT_EQ(HierarchyExtensions::FindTransform(&root, "BtnQuit/Nope"), nullptr);
  EXPECT_EQ(HierarchyExtensions::FindTransform(static_cast<GameObject*>(nullptr), "a"), nullptr);
  EXPECT_EQ(HierarchyExtensions::FindGameObject(&root, "Panel"), &panel);
  // Panel exists but carries no Image, so the component lookup gives null.
  EXPECT_EQ(HierarchyExtensions::FindComponent<engine::ui::Image>(&root, "Panel"), nullptr);
  // A null root throws here, whereas the path lookup above answers null.
  EXPECT_THROW(HierarchyExtensions::GetChildNames(nullptr, "Btn", true), std::invalid_argument);
}

TEST_F(HierarchyExtensionsTest, LayersByNumberAndName) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = Child("Child", root);
  engine::LayerMask::SetLayerName(8, "Goods");
  HierarchyExtensions::SetLayerWithChildren(&root, "Goods");
  EXPECT_EQ(child.Layer(), 8);
  HierarchyExtensions::SetLayerWithChildren(&root, 5);
  EXPECT_EQ(child.Layer(), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  // Layer numbers wrap at 32: 37 & 31 is 5, the bit set in the mask.
  EXPECT_TRUE(HierarchyExtensions::HasLayer(engine::LayerMask{1 << 5}, 37));
  HierarchyExtensions::SetLayerWithChildren(static_cast<GameObject*>(nullptr), 1);
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"[SetLayerWithChildren] This object is null !"}));
}

TEST(UIBehaviourExtensionsTest, BoundedSizes) {
  // One factor scales both sides, which keeps the ratio. The minimum uses the larger quotient:
  // 50x25 against 100x100 gives max(2, 4) = 4, hence 200x100. The maximum uses the smaller:
  // 400x200 gives min(0.25, 0.5) = 0.25, hence 100x50. A value already within its bound is
  // unchanged, and 0x5, whose zero side has no quotient, becomes the bound itself.
  struct Case {
    Vector2 bound, value, expected;
    bool min;
  } cases[] = {
      {{100, 100}, {50, 25}, {200, 100}, true},   {{100, 100}, {150, 120}, {150, 120}, true},
      {{100, 50}, {10, 5}, {100, 50}, true},      {{100, 100}, {25, 50}, {100, 200}, true},
      {{0, 100}, {10, 20}, {50, 100}, true},      {{0, 100}, {10, 200}, {10, 200}, true},
      {{100, 100}, {0, 5}, {100, 100}, true},     {{100, 100}, {400, 200}, {100, 50}, false},
      {{100, 100}, {200, 400}, {50, 100}, false}, {{100, 0}, {400, 200}, {0, 0}, false},
      {{100, 100}, {50, 60}, {50, 60}, false},    {{100, 50}, {200, 100}, {100, 50}, false},
  };
  for (const Case& c : cases) {
    // The helpers rewrite their argument, so a copy keeps the original value for the failure
    // message.
    Vector2 v = c.value;
    if (c.min) {
      UIBehaviourExtensions::CalcMinSize(c.bound, v);
    } else {
      UIBehaviourExtensions::CalcMaxSize(c.bound, v);
    }
    EXPECT_EQ(v, c.expected) << c.value.x << "x" << c.value.y << (c.min ? " min" : " max");
  }
}

class UIBehaviourMaskTest : public engine::ui::testing::UiTest {};

TEST_F(UIBehaviourMaskTest, FillsAndPaddings) {
  engine::ui::RectTransform& canvas = MakeCanvas();
  engine::ui::RectTransform& box = MakeBox("mask", canvas, 0, 0, 200, 100);
  auto& mask = box.GetGameObject().AddComponent<engine::ui::RectMask2D>();
  using Origin = UIBehaviourExtensions::FillOrigin;
  // Insets run left, bottom, right, top. A fill of 0.25 on the 200x100 box hides 150 across and 75
  // down; LeftTop puts all of that on the right and bottom, while Center halves it into 75 and
  // 37.5 per side.
  struct Case {
    Origin origin;
    Vector4 insets;
  } cases[] = {{Origin::LeftTop, {0, 75, 150, 0}},
               {Origin::Center, {75, 37.5f, 75, 37.5f}},
               {Origin::Right, {150, 0, 0, 0}},
               {Origin::CenterBottom, {75, 0, 75, 75}},
               {Origin::Vertical, {0, 37.5f, 0, 37.5f}}};
  for (const Case& c : cases) {
    UIBehaviourExtensions::SetFill(&mask, c.origin, 0.25f);
    EXPECT_EQ(mask.Padding(), c.insets) << static_cast<int>(c.origin);
  }
  UIBehaviourExtensions::SetFill(&mask, Origin::Left, 2.0f);  // clamped: all visible
  EXPECT_EQ(mask.Padding(), (Vector4{}));
  // The extra pair multiplies the insets: bottom 75 * 10 = 750 and right 150 * 10 = 1500.
  UIBehaviourExtensions::SetFill(&mask, Origin::LeftTop, 0.25f, {2.0f, 10.0f});  // (x, y, y, x)
  EXPECT_EQ(mask.Padding(), (Vector4{0, 750, 1500, 0}));
  // Half of each side is hidden, 100 across and 50 down. The first pair splits that: 0.25 puts 25
  // left and 75 right, and 1.0 puts the whole 50 at the bottom.
  UIBehaviourExtensions::SetPadding(&mask, {0.25f, 1.0f}, {0.5f, 0.5f});
  EXPECT_EQ(mask.Padding(), (Vector4{25, 50, 75, 0}));
}

TEST_F(UIBehaviourMaskTest, NativeSizesUvAndClearing) {
  engine::ui::RectTransform& canvas = MakeCanvas();
  engine::ui::RectTransform& box = MakeBox("raw", canvas, 0, 0, 10, 10);
  auto& raw = box.GetGameObject().AddComponent<engine::ui::RawImage>();
  Vector2 size;
  // Without a texture there is no native size to report.
  EXPECT_FALSE(UIBehaviourExtensions::GetNativeSize(&raw, size));
  raw.SetTexture(std::make_shared<engine::Texture2D>(64, 32));
  raw.SetMaterial(std::make_shared<engine::Material>());
  UIBehaviourExtensions::SetUV(&raw, UIBehaviourExtensions::UVType::FlipX);
  EXPECT_EQ(raw.UvRect(), (engine::Rect{1, 0, -1, 1}));
  UIBehaviourExtensions::SetNativeOrMaxSize(&raw, {32, 32});
  EXPECT_EQ(box.SizeDelta(), (Vector2{0, 0}));  // a mirrored native width is negative: no size fits
  UIBehaviourExtensions::SetUV(&raw, UIBehaviourExtensions::UVType::Normal);
  // With the normal UV the native 64x32 is halved to fit 32x32.
  UIBehaviourExtensions::SetNativeOrMaxSize(&raw, {32, 32});
  EXPECT_EQ(box.SizeDelta(), (Vector2{32, 16}));
  UIBehaviourExtensions::ClearAsset(&raw, true);
  EXPECT_FALSE(raw.GetTexture());
  EXPECT_TRUE(raw.GetMaterial());

  auto& image = MakeBox("img", canvas, 0, 0, 1, 1).GetGameObject().AddComponent<engine::ui::Image>();
  image.SetSprite(engine::ui::Sprite("icon", {40, 20}));
  // The multiplier divides the native size, so the 40x20 sprite reports 20x10.
  image.SetPixelsPerUnitMultiplier(2.0f);
  ASSERT_TRUE(UIBehaviourExtensions::GetNativeSize(&image, size));
  EXPECT_EQ(size, (Vector2{20, 10}));
  UIBehaviourExtensions::ClearAsset(&image, false);
  EXPECT_FALSE(image.GetSprite().IsSet());
}

}  // namespace

/*
 * Checks how rectangles follow from anchors, pivot, size and anchored position, and how canvases
 * size their root rectangle. Most tests place children in a 400 × 300 parent centred on its origin
 * and compare exact numbers in the parent's space. Others change an ancestor, an anchor, an offset
 * or the transform and check which values stay fixed and which are derived anew. The canvas tests
 * change the screen resolution, which takes effect on a canvas after the next frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/world/camera/Screen.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

// Provides the common parent and a way to read a child's rectangle in that parent's coordinates.
class RectTransformTest : public testing::UiTest {
 protected:
  // A 400 × 300 parent centred on its origin: its rectangle is (-200, -150) to (200, 150).
  RectTransform& Parent() {
    RectLayout layout;
    layout.sizeDelta = {400.0f, 300.0f};
    return MakeRect("parent", nullptr, layout);
  }

  static Rect InParent(const RectTransform& rect) {
    // GetRect() is relative to the child's pivot and the local position is where that pivot lies
    // in the parent, so the sum gives the parent's coordinates. This holds for children that are
    // neither scaled nor rotated.
    Rect own = rect.GetRect();
    Vector3 at = rect.GetTransform().LocalPosition();
    return {at.x + own.x, at.y + own.y, own.width, own.height};
  }
};

// One row of the table, with inputs first and then the expected rectangle and corner offsets.
struct RectCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect inParent;  // computed by hand in the parent's space
  // Distances of the lower-left and upper-right corners from their anchors. The minimum is
  // anchoredPosition - pivot * sizeDelta and the maximum adds sizeDelta: for the top-left case
  // (10, -20) - (0, 50) = (10, -70), then (110, -20).
  Vector2 offsetMin, offsetMax;
};

// The size is the anchor span plus sizeDelta, so the full stretch is 400 - 20 = 380 wide. In the
// top-left case the anchor is at (-200, 150) and the pivot at (-190, 130); the box hangs 50 below
// it, which puts its lower edge at 80.
TEST_F(RectTransformTest, ComputesRectanglesFromAnchorsPivotSizeAndPosition) {
  // clang-format off
  const RectCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25, 100, 50}, {-50, -25}, {50, 25}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {-190, 80, 100, 50}, {10, -70}, {110, -20}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {60, 60}, {-5, 5}, {135, -145, 60, 60}, {-65, 5}, {-5, 65}},
      {"lower-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}, {0, 0, 100, 100}, {0, 0}, {100, 100}},
      {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {-190, -145, 380, 290}, {10, 5}, {-10, -5}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 5}, {-200, -145, 400, 40}, {0, 5}, {0, 45}},
      {"right half", {0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, -150, 200, 300}, {0, 0}, {0, 0}},
  };
  // clang-format on
  RectTransform& parent = Parent();
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The braces fill the layout by position, so the four values must stay in the order of its
    // members.
    RectLayout layout{c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta};
    RectTransform& child = MakeRect(c.name, &parent, layout, c.anchoredPosition);
    EXPECT_EQ(InParent(child), c.inParent);
    EXPECT_EQ(child.GetRect().width, c.inParent.width);
    // The pivot is the origin of a rectangle's own space, so its left edge lies a pivot fraction
    // of the width to the left.
    EXPECT_EQ(child.GetRect().x, -c.pivot.x * c.inParent.width);
    EXPECT_EQ(child.ParentRect(), (Rect{-200, -150, 400, 300}));
    EXPECT_EQ(child.OffsetMin(), c.offsetMin);
    EXPECT_EQ(child.OffsetMax(), c.offsetMax);
    EXPECT_EQ(child.AnchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectTransformTest, NestedRectanglesFollowAResizedAncestorAndKeepTheirAnchoredPositions) {
  RectTransform& root = Parent();
  RectLayout inset;
  inset.anchorMin = {0, 0};
  inset.anchorMax = {1, 1};
  // With stretched anchors this is the difference to the parent's size: 400 - 100 = 300 and 300 -
  // 100 = 200.
  inset.sizeDelta = {-100, -100};
  RectTransform& panel = MakeRect("panel", &root, inset);
  RectLayout topLeft;
  topLeft.anchorMin = topLeft.anchorMax = topLeft.pivot = {0, 1};
  topLeft.sizeDelta = {50, 20};
  RectTransform& label = MakeRect("label", &panel, topLeft, {5, -5});

  EXPECT_EQ(panel.GetRect(), (Rect{-150, -100, 300, 200}));
  EXPECT_EQ(label.ParentRect(), panel.GetRect());
  // The panel's top-left corner is (-150, 100) and the label's offset from it is (5, -5).
  EXPECT_EQ(label.GetTransform().LocalPosition(), (Vector3{-145, 95, 0}));

  root.SetSizeDelta({500, 400});
  EXPECT_EQ(panel.GetRect(), (Rect{-200, -150, 400, 300}));
  EXPECT_EQ(label.AnchoredPosition(), (Vector2{5, -5}));
  // The resized panel has its top-left corner at (-200, 150), so the same offset now gives (-195,
  // 145).
  EXPECT_EQ(label.GetTransform().LocalPosition(), (Vector3{-195, 145, 0}));

  // The transform and the anchored position are one: moving either moves the other.
  label.GetTransform().SetLocalPosition({-190, 140, 3});
  // The anchor is at (-200, 150), so x is -190 + 200 = 10 and y is 140 - 150 = -10. Anchors have
  // no depth, so z passes through unchanged.
  EXPECT_EQ(label.AnchoredPosition3D(), (Vector3{10, -10, 3}));
  label.SetAnchoredPosition3D({0, 0, 1});
  EXPECT_EQ(label.GetTransform().LocalPosition(), (Vector3{-200, 150, 1}));
}

TEST_F(RectTransformTest, ChangingAnchorsOrPivotKeepsTheAnchoredPosition) {
  RectTransform& root = Parent();
  RectLayout layout;
  layout.sizeDelta = {100, 100};
  RectTransform& hand = MakeRect("hand", &root, layout, {30, 40});

  hand.SetAnchorMin({0, 1});
  hand.SetAnchorMax({0, 1});
  EXPECT_EQ(hand.AnchoredPosition(), (Vector2{30, 40}));
  // The anchor is now the parent's top-left corner: (-200, 150) + (30, 40) = (-170, 190). The box
  // moves, because the anchored position is what stays.
  EXPECT_EQ(hand.GetTransform().LocalPosition(), (Vector3{-170, 190, 0}));
  hand.SetPivot({0, 0});
  EXPECT_EQ(hand.AnchoredPosition(), (Vector2{30, 40}));
  // The pivot stays in place and the box shifts around it, from spanning -50 to 50 to spanning 0
  // to 100.
  EXPECT_EQ(hand.GetRect(), (Rect{0, 0, 100, 100}));
}

TEST_F(RectTransformTest, SettingOneCornerOffsetKeepsTheOppositeCorner) {
  RectTransform& root = Parent();
  RectLayout line;
  line.anchorMin = {0, 0.5f};
  line.anchorMax = {1, 0.5f};
  line.sizeDelta = {0, 20};
  RectTransform& fill = MakeRect("fill", &root, line);

  // A progress line at 75 %: the right edge moves in by a quarter of the width.
  fill.SetOffsetMax({-100, fill.OffsetMax().y});
  EXPECT_EQ(InParent(fill), (Rect{-200, -10, 300, 20}));
  EXPECT_EQ(fill.OffsetMax(), (Vector2{-100, 10}));

  fill.SetOffsetMin({50, -10});
  // The left edge moves from -200 to -150, and the width shrinks by the same 50 because the right
  // edge stays.
  EXPECT_EQ(InParent(fill), (Rect{-150, -10, 250, 20}));
  EXPECT_EQ(fill.OffsetMax(), (Vector2{-100, 10}));
}

TEST_F(RectTransformTest, AScreenSpaceCanvasCoversTheScreenAndFollowsItsSize) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& box = MakeBox("box", canvas, 10, 20, 100, 100);
  EXPECT_EQ(canvas.GetRect(), (Rect{-400, -300, 800, 600}));
  // World units are screen pixels counted from the lower-left corner: 10 + 100 / 2 = 60 and 20 +
  // 100 / 2 = 70.
  EXPECT_EQ(box.WorldCenter(), (Vector3{60, 70, 0}));

  canvas.GetComponent<Canvas>()->SetScaleFactor(2.0f);
  // The canvas measures the screen in its own units, 800 / 2 by 600 / 2, while its content is
  // drawn twice as large: (60, 70) becomes (120, 140).
  EXPECT_EQ(canvas.GetRect(), (Rect{-200, -150, 400, 300}));
  EXPECT_EQ(box.WorldCenter(), (Vector3{120, 140, 0}));
  // A rejected factor leaves the old one in force; the size checked after the resolution change
  // still divides by 2.
  EXPECT_THROW(canvas.GetComponent<Canvas>()->SetScaleFactor(0.0f), std::invalid_argument);

  StepFrames(1);
  Screen::SetResolution(1000, 2000);
  StepFrames(1);
  EXPECT_EQ(canvas.GetRect(), (Rect{-250, -500, 500, 1000}));
  // The box is placed from the canvas's lower-left corner, so a different screen size does not
  // move it.
  EXPECT_EQ(box.WorldCenter(), (Vector3{120, 140, 0}));
}

TEST_F(RectTransformTest, AWorldSpaceCanvasKeepsItsOwnTransform) {
  GameObject& object = GameObject::Create("buy canvas");
  auto& rect = object.AddComponent<RectTransform>();
  // The mode is switched before the first frame, so no screen-space sizing gets to overwrite the
  // values set below.
  object.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::WorldSpace);
  rect.SetSizeDelta({100, 100});
  object.GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
  object.GetTransform().SetLocalPosition({3, 1, 2});
  // A screen-space canvas would take on this size in the next frame; here scale, position and size
  // must all stay as set.
  Screen::SetResolution(1000, 2000);
  StepFrames(2);
  EXPECT_EQ(object.GetTransform().LocalScale().x, 0.01f);
  EXPECT_EQ(object.GetTransform().LocalPosition(), (Vector3{3, 1, 2}));
  EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 100}));
}

}  // namespace
}  // namespace engine::ui

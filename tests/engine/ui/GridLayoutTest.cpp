/*
 * Checks grid placement twice: as pure arithmetic on settings, group size and child count, and as
 * a layout component that moves real child rectangles. The arithmetic tests compare upper-left
 * corners measured right and down from the group's upper-left corner. The component tests convert
 * the children's actual positions into the same measure, so both use the same hand-computed
 * numbers. After a change to the children, the group or the settings, a frame must be stepped
 * before the new layout can be read. A subclass then replaces the placement pass while reusing the
 * same arithmetic.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/GridPlacement.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using ::testing::ElementsAreArray;
using Corner = GridLayoutSettings::Corner;
using Axis = GridLayoutSettings::Axis;
using Constraint = GridLayoutSettings::Constraint;

// Cells of 100 × 50 with spacing (10, 5) and margins 5 left and right, 10 top and bottom, in a group of
// 340 × 200: three columns and three rows fit.
GridLayoutSettings BaseSettings() {
  GridLayoutSettings settings;
  // The order is left, right, top, bottom. That leaves 330 × 180 for cells: three columns need 3 *
  // 100 + 2 * 10 = 320 and three rows 3 * 50 + 2 * 5 = 160, while a fourth of either would not
  // fit.
  settings.padding = {5, 5, 10, 10};
  settings.cellSize = {100, 50};
  settings.spacing = {10, 5};
  return settings;
}
constexpr Vector2 kGroupSize{340, 200};

// One row of the placement table: the settings that differ from BaseSettings(), the number of
// children and the corners expected in child order.
struct PlacementCase {
  const char* name;
  Constraint constraint;
  int32_t count;
  Corner corner;
  Axis axis;
  TextAnchor alignment;
  int32_t children;
  std::vector<Vector2> corners;  // computed by hand: right and down from the group's upper-left
};

// Alignment moves the whole block of used cells within the padded area. Seven children in three
// centred columns make a 320 × 160 block in 330 × 180, so it starts at 5 + 10 / 2 = 10 and 10 + 20
// / 2 = 20. For three children in two columns from the lower left, the 210 × 105 block aligned
// lower right starts at (125, 85), and the first child takes its bottom row at 85 + 55 = 140.
TEST(GridPlacement, PlacesCellsByConstraintCornerAxisAndAlignment) {
  // clang-format off
  const PlacementCase cases[] = {
      {"flexible fills lines of three", Constraint::Flexible, 0, Corner::UpperLeft, Axis::Horizontal,
       TextAnchor::UpperLeft, 5, {{5, 10}, {115, 10}, {225, 10}, {5, 65}, {115, 65}}},
      {"flexible with fewer children than columns, centred", Constraint::Flexible, 0, Corner::UpperLeft,
       Axis::Horizontal, TextAnchor::UpperCenter, 2, {{65, 10}, {175, 10}}},
      {"three columns centred: a short last line starts at the block's edge", Constraint::FixedColumnCount, 3,
       Corner::UpperLeft, Axis::Horizontal, TextAnchor::MiddleCenter, 7,
       {{10, 20}, {120, 20}, {230, 20}, {10, 75}, {120, 75}, {230, 75}, {10, 130}}},
      {"two rows filled downwards from the upper right", Constraint::FixedRowCount, 2, Corner::UpperRight,
       Axis::Vertical, TextAnchor::UpperLeft, 5, {{225, 10}, {225, 65}, {115, 10}, {115, 65}, {5, 10}}},
      {"two columns from the lower left, aligned lower right", Constraint::FixedColumnCount, 2,
       Corner::LowerLeft, Axis::Horizontal, TextAnchor::LowerRight, 3, {{125, 140}, {235, 140}, {125, 85}}},
      {"a count below one counts as one", Constraint::FixedColumnCount, 0, Corner::UpperLeft, Axis::Horizontal,
       TextAnchor::UpperLeft, 2, {{5, 10}, {5, 65}}},
      {"no children, no cells", Constraint::Flexible, 0, Corner::UpperLeft, Axis::Horizontal,
       TextAnchor::UpperLeft, 0, {}},
  };
  // clang-format on
  for (const PlacementCase& c : cases) {
    // Names the table row in a failure message, as all rows share the same assertion.
    SCOPED_TRACE(c.name);
    GridLayoutSettings settings = BaseSettings();
    settings.constraint = c.constraint;
    settings.constraintCount = c.count;
    settings.startCorner = c.corner;
    settings.startAxis = c.axis;
    settings.childAlignment = c.alignment;
    // The match covers order and length, so a missing or extra cell fails as well.
    EXPECT_THAT(GridPlacement::Place(settings, kGroupSize, c.children), ElementsAreArray(c.corners));
  }
}

TEST(GridPlacement, AFlexibleGridWithoutCellPitchPutsEveryChildOnOneLine) {
  GridLayoutSettings settings = BaseSettings();
  // Cell size plus spacing is the divisor when counting how many cells fit, so a zero pitch needs
  // a case of its own. All four children then share the corner given by the left and top padding.
  settings.cellSize = {0, 0};
  settings.spacing = {0, 0};
  GridPlacement::Counts counts = GridPlacement::CountCells(settings, kGroupSize, 4);
  EXPECT_EQ(counts.usedColumns, 4);
  EXPECT_EQ(counts.usedRows, 1);
  EXPECT_THAT(GridPlacement::Place(settings, kGroupSize, 4),
              ElementsAreArray(std::vector<Vector2>(4, {5, 10})));
}

// Holds one group without a parent. A test adds the cells and the layout component itself, so it
// can choose the component type and the order.
class GridLayoutGroupTest : public testing::UiTest {
 protected:
  GridLayoutGroupTest() {
    RectLayout layout;
    layout.sizeDelta = kGroupSize;
    group = &MakeRect("group", nullptr, layout);
  }

  RectTransform& AddCell(const char* name) {
    RectLayout layout;
    // The size differs from any cell size used here, so a correct size afterwards must have come
    // from the grid.
    layout.sizeDelta = {1, 1};
    return MakeRect(name, group, layout);
  }

  // A cell's upper-left corner, right and down from the group's upper-left corner.
  Vector2 CornerOf(const RectTransform& cell) const {
    // Local y grows upwards and the expected values grow downwards, so y is the distance between
    // the two top edges. In the 340 × 200 group, whose rectangle starts at (-170, -100), a cell
    // with its left edge at -55 and its top at 90 gives (115, 10).
    Rect groupRect = group->GetRect();
    Vector3 at = cell.GetTransform().LocalPosition();
    Rect own = cell.GetRect();
    return {at.x + own.x - groupRect.x, groupRect.YMax() - (at.y + own.YMax())};
  }

  RectTransform* group = nullptr;
};

TEST_F(GridLayoutGroupTest, LaysOutAgainWhenChildrenOrTheGroupSizeChange) {
  RectTransform& a = AddCell("a");
  RectTransform& b = AddCell("b");
  auto& grid = group->GetGameObject().AddComponent<GridLayoutGroup>();
  grid.SetSettings(BaseSettings());
  // Lays out at once; the later changes in this test are left for the next frame to pick up.
  grid.Rebuild();
  // The grid anchors its children to the group's upper-left corner and overwrites their size.
  EXPECT_EQ(a.AnchorMin(), (Vector2{0, 1}));
  EXPECT_EQ(a.AnchorMax(), (Vector2{0, 1}));
  EXPECT_EQ(a.SizeDelta(), (Vector2{100, 50}));
  EXPECT_EQ(CornerOf(b), (Vector2{115, 10}));

  RectTransform& c = AddCell("c");
  RectTransform& d = AddCell("d");
  StepFrames(1);
  // The fourth child starts the second row, at 10 + 50 + 5 = 65.
  EXPECT_EQ(CornerOf(d), (Vector2{5, 65}));

  // An inactive child gives up its cell, so the ones after it move up by one place.
  b.GetGameObject().SetActive(false);
  StepFrames(1);
  EXPECT_EQ(CornerOf(c), (Vector2{115, 10}));
  EXPECT_EQ(CornerOf(d), (Vector2{225, 10}));

  // The padded width is now 220 and two columns need 210. With b inactive, d is the third child
  // and opens the second row.
  group->SetSizeDelta({230, 200});  // two columns fit
  StepFrames(1);
  EXPECT_EQ(CornerOf(d), (Vector2{5, 65}));

  grid.SetCellSize({50, 50});
  StepFrames(1);
  EXPECT_EQ(c.SizeDelta(), (Vector2{50, 50}));
  // Three columns of 50 need 170 of the 220 available, so d is back in the first row at 5 + 2 * 60
  // = 125.
  EXPECT_EQ(CornerOf(d), (Vector2{125, 10}));
}

// Aligns a short last line by itself, as a subclass that replaces the placement pass.
class LastLineAlignedGrid : public GridLayoutGroup {
 protected:
  void ArrangeChildren(const std::vector<RectTransform*>& children, Vector2 groupSize) override {
    const GridLayoutSettings& settings = Settings();
    const auto count = static_cast<int32_t>(children.size());
    if (count == 0) return;
    const GridPlacement::Counts counts = GridPlacement::CountCells(settings, groupSize, count);
    // The full lines keep the standard start of the whole block, and only the last line gets a
    // horizontal start of its own.
    const Vector2 start = GridPlacement::StartOffset(
        settings, groupSize, GridPlacement::BlockSize(settings, counts.usedColumns, counts.usedRows));
    // A remainder of zero means the last line is full: seven children in lines of three leave 1,
    // six leave 3.
    const int32_t last = count % counts.cellsPerLine == 0 ? counts.cellsPerLine : count % counts.cellsPerLine;
    // Measures a block only as wide as the last line. One cell of 100 in the padded width of 330
    // starts at 5 + 230 / 2 = 120.
    const Vector2 lastStart = GridPlacement::StartOffset(
        settings, groupSize, GridPlacement::BlockSize(settings, last, counts.usedRows));
    for (int32_t i = 0; i < count; ++i) {
      GridPlacement::Cell cell = GridPlacement::CellOf(settings, counts, i);
      // Only x comes from the last line's start, while y stays that of the whole block so the row
      // spacing holds. This takes a line to be a row.
      Vector2 from = i >= count - last ? Vector2{lastStart.x, start.y} : start;
      Vector2 pitch = settings.cellSize + settings.spacing;
      PlaceInCell(*children[static_cast<size_t>(i)],
                  {from.x + pitch.x * static_cast<float>(cell.column),
                   from.y + pitch.y * static_cast<float>(cell.row)},
                  settings.cellSize);
    }
  }
};

TEST_F(GridLayoutGroupTest, ASubclassReplacesThePlacementPass) {
  std::vector<RectTransform*> cells;
  for (const char* name : {"1", "2", "3", "4", "5", "6", "7"}) cells.push_back(&AddCell(name));
  auto& grid = group->GetGameObject().AddComponent<LastLineAlignedGrid>();
  GridLayoutSettings settings = BaseSettings();
  settings.constraint = Constraint::FixedColumnCount;
  settings.constraintCount = 3;
  settings.childAlignment = TextAnchor::MiddleCenter;
  grid.SetSettings(settings);
  StepFrames(1);
  // Sixth child, third cell of the full second row: x = 10 + 2 * 110 = 230 and y = 20 + 55 = 75.
  EXPECT_EQ(CornerOf(*cells[5]), (Vector2{230, 75}));
  EXPECT_EQ(CornerOf(*cells[6]), (Vector2{120, 130}));  // the lone last cell in the middle

  cells[6]->GetGameObject().SetActive(false);
  StepFrames(1);
  // Two rows are 105 high and start at 10 + 75 / 2 = 47.5, so the second row is at 102.5. The last
  // line is full, so its own start equals that of the block.
  EXPECT_EQ(CornerOf(*cells[5]), (Vector2{230, 102.5f}));  // six children: the standard grid
}

}  // namespace
}  // namespace engine::ui

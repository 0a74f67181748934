#include "game/Interaction/MoneyPile.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

using engine::Vector3;

ItemHolderOptions Layout(int32_t rows, int32_t columns, int32_t layers) {
  ItemHolderOptions options;
  options._rowNumber = rows;
  options._columnNumber = columns;
  options._layersNumber = layers;
  options._rowStepX = 1.0f;
  options._columnStep = {9.0f, 0.25f, 1.0f};  // its x part is not used for money
  options._layerStepY = 3.0f;
  options._layerStepZ = 7.0f;  // nor is the layer's z step
  return options;
}

// The places of the first `count` bills, each put by the rule on top of the ones before.
std::vector<Vector3> Pile(const ItemHolderOptions& options, int count, Vector3 start) {
  std::vector<Vector3> places;
  for (int n = 0; n < count; ++n)
    places.push_back(MoneyPile::NextPosition(options, n, places.empty() ? start : places.back(), start));
  return places;
}

TEST(MoneyPileTest, TwoByThreeByTwoFillsRowsColumnsAndLayersThenStacksAtTheStart) {
  const Vector3 s{10, 0, 0};
  const std::vector<Vector3> places = Pile(Layout(2, 3, 2), 14, s);
  const std::vector<Vector3> expected = {
      {10, 0, 0}, {11, 0, 0}, {10, 0.25f, 1}, {11, 0.25f, 1}, {10, 0.5f, 2}, {11, 0.5f, 2},
      {10, 3, 0}, {11, 3, 0}, {10, 3.25f, 1}, {11, 3.25f, 1}, {10, 3.5f, 2}, {11, 3.5f, 2},
      s,          s};
  for (size_t i = 0; i < expected.size(); ++i)
    testing::ExpectNear(places[i], expected[i], 1e-6f, "bill " + std::to_string(i + 1));
  EXPECT_FALSE(MoneyPile::IsFull(Layout(2, 3, 2), 11));
  EXPECT_TRUE(MoneyPile::IsFull(Layout(2, 3, 2), 12));
}

TEST(MoneyPileTest, ALayoutWithoutLayersIsAlwaysFullAndPutsEveryBillAtTheStart) {
  const Vector3 s{1, 2, 3};
  EXPECT_TRUE(MoneyPile::IsFull(Layout(2, 3, 0), 0));
  for (const Vector3& place : Pile(Layout(2, 3, 0), 5, s)) testing::ExpectNear(place, s, 0.0f);
}

}  // namespace
}  // namespace Kestrolane

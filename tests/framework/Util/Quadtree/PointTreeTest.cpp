#include "framework/Util/Quadtree/PointTree.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::Quadtree::PointTree;

class PointTreeTest : public engine::testing::RuntimeTest {
 protected:
  PointTree<std::string> tree{{0, 0}, {8, 8}, 2};
};

TEST_F(PointTreeTest, EightByEightAtDepthTwo) {
  tree.Add("centre", {0, 0});       // left-bottom leaf
  tree.Add("corner", {4, 4});       // right-top leaf
  tree.Add("near", {-0.1f, 0.5f});  // left-top leaf
  tree.Add("far", {3.9f, 3.9f});    // right-top leaf
  tree.Add("outside", {5, 0});
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0],
            "[Velmorant.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: (5.00, 0.00)");

  struct Query {
    engine::Vector2 at;
    bool found;
    std::string value;
  };
  const Query queries[] = {
      {{0.1f, 0.5f}, true, "far"},  // the leaf's nearest, though "near" is closer
      {{-1, -1}, true, "centre"},  {{-3, 3}, true, "near"}, {{3, -3}, false, ""},  // an empty leaf
      {{9, 9}, false, ""},                                                         // outside
  };
  for (const Query& q : queries) {
    std::string value = "stale";
    EXPECT_EQ(tree.TryGetNearby(q.at, value), q.found) << q.at.x << "," << q.at.y;
    EXPECT_EQ(value, q.value) << q.at.x << "," << q.at.y;
  }
}

TEST_F(PointTreeTest, ItemsAreKeptByIdentityInInsertionOrder) {
  tree.Add("a", {1, 1});
  tree.Add("b", {3, 3});
  tree.Add("a", {3, 1});  // same leaf: latest position, first place
  std::string value;
  ASSERT_TRUE(tree.TryGetNearby({3, 2}, value));
  EXPECT_EQ(value, "a");  // tie between a (3,1) and b (3,3): the first in the leaf

  tree.Add("a", {-3, -3});  // another leaf: filed in both
  tree.Remove("a");
  EXPECT_TRUE(tree.TryGetNearby({3, 2}, value));
  EXPECT_EQ(value, "b");
  EXPECT_FALSE(tree.TryGetNearby({-3, -3}, value));
}

struct SameHash {
  int id;
  bool operator==(const SameHash&) const = default;
};

TEST_F(PointTreeTest, DistinctItemsWithEqualHashesStayApart) {
  PointTree<SameHash> single({0, 0}, {8, 8}, 1);
  single.Add({1}, {100, 100});  // a single leaf takes any position
  single.Add({2}, {-2, -2});
  SameHash value{};
  ASSERT_TRUE(single.TryGetNearby({99, 99}, value));
  EXPECT_EQ(value.id, 1);
  ASSERT_TRUE(single.TryGetNearby({-1, -1}, value));
  EXPECT_EQ(value.id, 2);
}

TEST_F(PointTreeTest, ABadDepthIsOneAndAClearedTreeIsFinished) {
  PointTree<int> flat({0, 0}, {2, 2}, 0);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
  flat.Add(7, {50, 50});
  int value = 0;
  EXPECT_TRUE(flat.TryGetNearby({0, 0}, value));
  EXPECT_EQ(value, 7);

  tree.Add("a", {1, 1});
  tree.Clear();
  tree.Add("b", {1, 1});
  tree.Remove("a");
  std::string found = "x";
  EXPECT_FALSE(tree.TryGetNearby({1, 1}, found));
  EXPECT_EQ(found, "");
}

}  // namespace

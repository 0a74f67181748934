/*
 * Checks the change stamps that tell whether a transform's place in the world may have moved. A
 * stamp from LastChange marks a moment, and ChangedSince looks for later changes on the transform
 * or its ancestors.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class TransformChangeTest : public testing::RuntimeTest {
 protected:
  Transform& root = GameObject::Create("Root").GetTransform();
  Transform& middle = GameObject::Create("Middle").GetTransform();
  Transform& leaf = GameObject::Create("Leaf").GetTransform();
  Transform& elsewhere = GameObject::Create("Elsewhere").GetTransform();
};

TEST_F(TransformChangeTest, AStampStaysGoodUntilTheTransformOrAnAncestorChanges) {
  middle.SetParent(&root);
  leaf.SetParent(&middle);
  // Taken after both SetParent calls, so they count as old.
  uint64_t stamp = Transform::LastChange();
  EXPECT_FALSE(leaf.ChangedSince(stamp));
  elsewhere.SetPosition({1, 2, 3});  // not on the chain
  leaf.SetSiblingIndex(0);           // no change of place
  EXPECT_FALSE(leaf.ChangedSince(stamp));
  EXPECT_TRUE(elsewhere.ChangedSince(stamp));

  root.SetLocalScale({2, 2, 2});
  EXPECT_TRUE(leaf.ChangedSince(stamp));

  stamp = Transform::LastChange();
  // Reparenting has to count as a change itself, since elsewhere last moved before this stamp.
  middle.SetParent(&elsewhere, false);  // a new chain whose members changed long ago
  EXPECT_TRUE(leaf.ChangedSince(stamp));
  // Losing a descendant does not change the former ancestor.
  EXPECT_FALSE(root.ChangedSince(stamp));
}

}  // namespace
}  // namespace engine

/*
 * Checks qualified and short type names for class, template and built-in types.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/Transform.h"

namespace engine {
namespace {

TEST(TypeNameTest, FullAndShortNames) {
  EXPECT_EQ(FullTypeName<Transform>(), "engine::Transform");
  EXPECT_EQ(ShortTypeName<Transform>(), "Transform");
  using Table = std::map<int, Transform*>;
  // Only the outer qualifier goes, and the prefix match leaves the map's remaining arguments open.
  EXPECT_EQ(ShortTypeName<Table>().rfind("map<int, engine::Transform*", 0), 0u);
  EXPECT_EQ(ShortTypeName<int>(), "int");
}

}  // namespace
}  // namespace engine

/*
 * Checks that a walkable surface component installs its areas as the navigation floor, and that
 * destroying it clears them only while they are the ones in use.
 */
#include "engine/world/navigation/WalkableSurface.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class WalkableSurfaceTest : public testing::RuntimeTest {
 protected:
  static const std::vector<WalkableArea>& Installed() {
    // The cast is to a reference, so a surface of another type throws instead of being misread.
    return dynamic_cast<const WalkableRegion&>(NavMesh::Current().Surface()).Areas();
  }
  WalkableSurface& MakeFloor(std::vector<WalkableArea> areas) {
    GameObject& object = GameObject::Create("Floor");
    // Inactive while the areas are set, so that activation finds them already in place.
    object.SetActive(false);
    WalkableSurface& floor = object.AddComponent<WalkableSurface>();
    floor.SetAreas(std::move(areas));
    object.SetActive(true);
    return floor;
  }
};

TEST_F(WalkableSurfaceTest, ItsAreasBecomeTheFloorAndTheLatestFloorWins) {
  WalkableSurface& first = MakeFloor({{-5, 5, -5, 5, 0}});
  ASSERT_EQ(Installed().size(), 1u);
  GameObject& walker = GameObject::Create("Walker");
  NavMeshAgent& agent = walker.AddComponent<NavMeshAgent>();
  // The walker was never moved from the origin, which lies inside the first floor's -5 to 5 area.
  EXPECT_TRUE(agent.IsOnNavMesh());

  MakeFloor({{10, 20, 0, 2, 1}, {20, 30, 0, 2, 1}});
  EXPECT_EQ(Installed().size(), 2u);
  // The older floor going away leaves the newer one in place.
  Object::DestroyImmediate(&first.GetGameObject());
  EXPECT_EQ(Installed().size(), 2u);
}

TEST_F(WalkableSurfaceTest, DestroyingTheFloorInUseEmptiesTheSurface) {
  WalkableSurface& floor = MakeFloor({{-5, 5, -5, 5, 0}});
  Object::DestroyImmediate(&floor.GetGameObject());
  // A region with no areas is left installed, so the cast in Installed() still works.
  EXPECT_TRUE(Installed().empty());
}

}  // namespace
}  // namespace engine

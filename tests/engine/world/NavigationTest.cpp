/*
 * Walks an agent over a flat square floor and checks where it ends up. The fixture installs the
 * surface first and then adds the agent, which is placed on it. Destinations and warps take effect
 * in the call itself, while walking happens during runtime steps, after LateUpdate. Points off the
 * floor are either moved to its nearest point or refused, depending on the call and its reach.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

// A 20 × 20 floor around the origin and an agent at its centre walking at 2 units a second.
class NavigationTest : public testing::RuntimeTest {
 protected:
  NavigationTest() {
    // Bounds of -10 to 10 in x and z, at height 0. Set before the agent is added, so that the
    // agent finds a surface to stand on.
    NavMesh::Current().SetSurface(
        std::make_unique<WalkableRegion>(std::vector<WalkableArea>{{-10, 10, -10, 10, 0}}));
    agent = &customer.AddComponent<NavMeshAgent>();
    agent->SetSpeed(2.0f);
  }

  void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) runtime.Step(kFrame);
  }
  Vector3 Position() const { return customer.GetTransform().Position(); }

  GameObject& customer = GameObject::Create("Customer");
  // A pointer, not a reference as customer is, because the component is added only in the
  // constructor body, after the surface.
  NavMeshAgent* agent = nullptr;
};

TEST_F(NavigationTest, AgentReachesItsDestinationAtItsSpeed) {
  ASSERT_TRUE(agent->IsOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({4, 0, 3}));
  // The path is ready when SetDestination returns, so the remaining distance can be read straight
  // away: sides of 4 and 3 give 5.
  EXPECT_FALSE(agent->PathPending());
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 5.0f);
  StepSeconds(1.0f);
  EXPECT_NEAR(Vector3::Distance(Position(), Vector3::Zero()), 2.0f, 1e-4f);
  EXPECT_NEAR(agent->RemainingDistance(), 3.0f, 1e-4f);
  StepSeconds(2.0f);
  // Two more seconds would cover 4 units with only 3 left; the agent lands exactly on the goal and
  // does not overshoot.
  EXPECT_EQ(Position(), (Vector3{4, 0, 3}));
  EXPECT_FLOAT_EQ(agent->RemainingDistance(), 0.0f);
}

TEST_F(NavigationTest, StopsAtTheStoppingDistanceAndWalksToTheNearestWalkablePoint) {
  agent->SetStoppingDistance(1.0f);
  agent->SetDestination({30, 0, 0});  // off the floor: the path ends at its edge
  EXPECT_EQ(agent->Destination(), (Vector3{10, 0, 0}));
  StepSeconds(10.0f);
  // Ten seconds are ample for the way, and the agent halts 1 unit before the edge at 10.
  EXPECT_NEAR(Position().x, 9.0f, 1e-4f);
}

TEST_F(NavigationTest, MotionHappensAfterLateUpdate) {
  class LateProbe : public Behaviour {
   public:
    Vector3 seen;

   protected:
    void LateUpdate() override { seen = GetTransform().Position(); }
  };
  LateProbe& probe = customer.AddComponent<LateProbe>();
  agent->SetDestination({4, 0, 0});
  runtime.Step(kFrame);
  // The probe ran in the same frame and still saw the start. The move of 2 × 0.1 = 0.2 came after
  // it.
  EXPECT_EQ(probe.seen, Vector3::Zero());
  EXPECT_NEAR(Position().x, 0.2f, 1e-5f);
}

TEST_F(NavigationTest, WarpMovesAtOnceOnlyOntoTheSurface) {
  agent->SetDestination({4, 0, 0});
  EXPECT_TRUE(agent->Warp({5, 0.5f, -5}));
  // The height of 0.5 is dropped: the agent is set down on the surface.
  EXPECT_EQ(Position(), (Vector3{5, 0, -5}));
  EXPECT_FALSE(agent->HasPath());
  EXPECT_FALSE(agent->Warp({50, 0, 50}));
  // A refused warp leaves the agent where it was.
  EXPECT_EQ(Position(), (Vector3{5, 0, -5}));

  // Disable, move, enable: placed anew where it was put.
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->IsOnNavMesh());
  customer.GetTransform().SetPosition({-3, 0, 2});
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->IsOnNavMesh());
  EXPECT_EQ(Position(), (Vector3{-3, 0, 2}));
}

TEST_F(NavigationTest, SamplePositionFailsOutsideTheRegionsReach) {
  NavMeshHit hit;
  // The nearest floor point is (10, 0, 0), 5 units away: beyond a reach of 2, within a reach of 6.
  EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 0}, hit, 2.0f, NavMesh::kAllAreas));
  EXPECT_FALSE(hit.hit);
  EXPECT_TRUE(NavMesh::SamplePosition({15, 0, 0}, hit, 6.0f, NavMesh::kAllAreas));
  EXPECT_EQ(hit.position, (Vector3{10, 0, 0}));
  EXPECT_FLOAT_EQ(hit.distance, 5.0f);
}

TEST_F(NavigationTest, AgentOffTheSurfaceRefusesDestinations) {
  GameObject& lost = GameObject::Create("Lost");
  lost.GetTransform().SetPosition({40, 0, 0});
  NavMeshAgent& offSurface = lost.AddComponent<NavMeshAgent>();
  // At x = 40 the object is 30 units from the floor, so the agent is not placed on it.
  EXPECT_FALSE(offSurface.IsOnNavMesh());
  EXPECT_FALSE(offSurface.SetDestination({0, 0, 0}));
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);
  StepSeconds(1.0f);
  // The refused destination is not kept, and the agent does not drift towards the floor.
  EXPECT_EQ(lost.GetTransform().Position(), (Vector3{40, 0, 0}));
}

}  // namespace
}  // namespace engine

/*
 * Drives the swinging gate and the sliding entrance through physics: a test builds a door on a
 * trigger box, moves sphere walkers in and out of it, steps frames and reads back the leaves'
 * angles or x positions. The walker's component decides whether a door reacts, and its side of the
 * box decides which way a gate swings. Sixteen frames make 0.25 s, so Step(32) is half a second
 * and outlasts a 0.4 s swing. The last test uses no physics and loads a door from a JSON template
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/AI/StaffCleaner.h"
#include "game/AI/StaffFiller.h"
#include "game/Client/Client.h"
#include "game/Door/GateController.h"
#include "game/Door/StoreGate.h"
#include "game/Player/Player.h"
#include "packages/tween/Ease.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

// The leaf's turn about the vertical axis, in (-180, 180].
float Yaw(const engine::GameObject& leaf) {
  // fmod keeps the sign of its input, so the value here lies between -360 and 360 and one
  // correction is enough. A leaf at 270 reads as -90, the same as one stored as -90, and -180
  // becomes 180.
  float yaw = std::fmod(leaf.GetTransform().LocalEulerAngles().y, 360.0f);
  if (yaw > 180.0f) yaw -= 360.0f;
  if (yaw <= -180.0f) yaw += 360.0f;
  return yaw;
}

// A door on a 2 × 2 × 2 trigger box at the origin, and walkers (a sphere collider with the
// player's, a customer's or a staff member's component, or with nothing a door knows) that the test moves
// through it.
class DoorsTest : public testing::FrameTest {
 protected:
  // The trigger box is in place before the door component is added. The leaves are left for the
  // caller to assign.
  template <class Door>
  Door& MakeDoor() {
    engine::GameObject& door = engine::GameObject::Create("Door");
    door.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    door.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    return door.AddComponent<Door>();
  }

  engine::GameObject& Leaf(const char* name) { return engine::GameObject::Create(name); }

  enum class WalkerKind { Player, Customer, Filler, Cleaner, Stranger };

  engine::GameObject& Walker(const char* name, WalkerKind kind = WalkerKind::Player) {
    engine::GameObject& walker = engine::GameObject::Create(name);
    walker.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    // At most one component is added; a Stranger matches none of these lines and stays a bare
    // collider.
    if (kind == WalkerKind::Player) walker.AddComponent<Player>();
    if (kind == WalkerKind::Customer) walker.AddComponent<Client>();
    if (kind == WalkerKind::Filler) walker.AddComponent<StaffFiller>();
    if (kind == WalkerKind::Cleaner) walker.AddComponent<StaffCleaner>();
    // Parked clear of a door at the origin and of one at z = 20 before the first step, so that a
    // later move into a box counts as an entry.
    walker.GetTransform().SetPosition({10, 0, 10});
    Step();
    return walker;
  }

  // Puts the walker at x (outside the box beyond |x| = 1.3) and steps until a physics step has run.
  void MoveTo(engine::GameObject& walker, float x) {
    // Setting y and z to 0 takes the walker off its parking spot, so x alone decides whether it
    // touches a box at the origin.
    walker.GetTransform().SetPosition({x, 0, 0});
    Step(2);
  }

  // The leaves and the direction flag are set before the step, so the gate has them on its first
  // frame. Each call makes its own pair of leaves.
  GateController& MakeGate(bool oneDirection = false) {
    GateController& gate = MakeDoor<GateController>();
    gate.gate1 = engine::Ref<engine::GameObject>(Leaf("Leaf1"));
    gate.gate2 = engine::Ref<engine::GameObject>(Leaf("Leaf2"));
    gate.isOneDirection = oneDirection;
    Step();
    return gate;
  }

  // The reference is followed unchecked, so the leaf must still be assigned: after gate2.Reset()
  // only Yaw1 may be used.
  static float Yaw1(const GateController& gate) { return Yaw(*gate.gate1); }
  static float Yaw2(const GateController& gate) { return Yaw(*gate.gate2); }
};

// The leaves turn by opposite angles. Entering from larger x gives -90 and 90, entering from
// smaller x swaps the signs, and a one-direction gate gives -90 and 90 from both sides.
TEST_F(DoorsTest, SwingingLeavesOpenAwayFromTheWalkersSide) {
  struct Row {
    const char* what;
    WalkerKind walker;
    bool oneDirection;
    float from;  // the walker's x as it comes in
    float leaf1;
    float leaf2;
  };
  const Row rows[] = {
      {"player from larger x", WalkerKind::Player, false, 0.8f, -90.0f, 90.0f},
      {"player from smaller x", WalkerKind::Player, false, -0.8f, 90.0f, -90.0f},
      {"customer from larger x", WalkerKind::Customer, false, 0.8f, -90.0f, 90.0f},
      {"customer from smaller x", WalkerKind::Customer, false, -0.8f, 90.0f, -90.0f},
      {"one direction, from smaller x", WalkerKind::Player, true, -0.8f, -90.0f, 90.0f},
      {"one direction, from larger x", WalkerKind::Player, true, 0.8f, -90.0f, 90.0f},
  };
  for (const Row& row : rows) {
    GateController& gate = MakeGate(row.oneDirection);
    engine::GameObject& walker = Walker("Walker", row.walker);
    MoveTo(walker, row.from);
    Step(32);  // 0.4 s swing
    EXPECT_NEAR(Yaw1(gate), row.leaf1, 0.01f) << row.what;
    EXPECT_NEAR(Yaw2(gate), row.leaf2, 0.01f) << row.what;
    // Five times 0.8 is 4, past the 1.3 at which contact ends, so the walker leaves on the side it
    // came from.
    MoveTo(walker, row.from * 5.0f);
    Step(32);
    EXPECT_NEAR(Yaw1(gate), 0.0f, 0.01f) << row.what << ", closed";
    EXPECT_NEAR(Yaw2(gate), 0.0f, 0.01f) << row.what << ", closed";
    // Each row needs the origin to itself, or the old gate and walker would meet the new ones. The
    // step lets the destruction take effect before the next row builds.
    engine::Object::Destroy(gate.GetGameObject());
    engine::Object::Destroy(walker);
    Step();
  }
}

// No walkers are counted: the first out closes the doors on the second, the next entry opens them.
TEST_F(DoorsTest, TheFirstWalkerOutClosesTheLeavesAndTheNextEntryOpensThem) {
  GateController& gate = MakeGate();
  engine::GameObject& first = Walker("First");
  engine::GameObject& second = Walker("Second");
  MoveTo(first, 0.5f);
  // At 0.5 and 0.6 both walkers are inside the box, and the second stays there for the rest of the
  // test.
  MoveTo(second, 0.6f);
  Step(32);
  MoveTo(first, 4.0f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), 0.0f, 0.01f);  // shut on the second walker
  MoveTo(first, 0.5f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), -90.0f, 0.01f);
}

// Entered again while closing, the leaves turn back from where they stand.
TEST_F(DoorsTest, ALeafEnteredWhileClosingReversesFromWhereItStands) {
  GateController& gate = MakeGate();
  engine::GameObject& walker = Walker("Player");
  MoveTo(walker, 0.5f);
  Step(32);
  MoveTo(walker, 4.0f);
  // With the two frames in MoveTo this is 12 frames, about 0.19 s of the 0.4 s swing. The wide
  // bounds below only require that the leaf is neither open nor shut.
  Step(10);  // partway shut
  const float partway = Yaw1(gate);
  ASSERT_GT(partway, -85.0f);
  ASSERT_LT(partway, -5.0f);
  // Moved by hand and stepped once, not through MoveTo, to catch the leaf just as it turns back.
  walker.GetTransform().SetPosition({0.5f, 0, 0});
  Step();
  const float turning = Yaw1(gate);
  // With partway at -45, a swing restarted from shut would read near 0 and fail the limit of
  // -44.5. The check after it rules out a jump straight to open.
  EXPECT_LT(turning, partway + 0.5f);  // no jump back to shut: it goes on from there
  EXPECT_GT(turning, -90.0f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), -90.0f, 0.01f);
}

TEST_F(DoorsTest, OnlyKnownWalkersMoveTheDoorsAndAMissingLeafIsSkipped) {
  GateController& gate = MakeGate();
  // Cleared after MakeGate's step, so the gate has already run a frame with both leaves when the
  // second one goes missing.
  gate.gate2.Reset();
  engine::GameObject& crate = Walker("Crate", WalkerKind::Stranger);
  MoveTo(crate, 0.5f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), 0.0f, 0.01f);

  engine::GameObject& player = Walker("Player");
  MoveTo(player, 0.5f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), -90.0f, 0.01f);
  // The player is still inside, so a gate that reacted to the crate would swing shut here.
  MoveTo(crate, 4.0f);  // a stranger leaving closes nothing
  Step(32);
  EXPECT_NEAR(Yaw1(gate), -90.0f, 0.01f);
  EXPECT_FALSE(gate.tween2.IsActive());
}

// Shelf fillers open the swinging doors and close them going out; cleaners never do, and no staff
// member opens the entrance.
TEST_F(DoorsTest, FillersSwingTheDoorsCleanersAndTheEntranceIgnoreStaff) {
  GateController& gate = MakeGate();
  engine::GameObject& cleaner = Walker("Cleaner", WalkerKind::Cleaner);
  MoveTo(cleaner, 0.5f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), 0.0f, 0.01f);
  // The cleaner leaves first, so the opening that follows can only come from the filler.
  MoveTo(cleaner, 4.0f);

  engine::GameObject& filler = Walker("Filler", WalkerKind::Filler);
  MoveTo(filler, 0.5f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), -90.0f, 0.01f);
  MoveTo(filler, 4.0f);
  Step(32);
  EXPECT_NEAR(Yaw1(gate), 0.0f, 0.01f);

  StoreGate& entrance = MakeDoor<StoreGate>();
  engine::GameObject& panel = Leaf("Panel");
  panel.GetTransform().SetLocalPosition({-1, 0, 0});
  entrance.gateLeft = engine::Ref<engine::GameObject>(panel);
  // The first number is the panel's open x and the second its closed x, so the panel starts out
  // closed at -1.
  entrance.posDoor1 = {-3, -1};
  // Moved before the next step so the entrance does not share the origin with the swinging gate.
  entrance.GetTransform().SetPosition({0, 0, 20});
  Step();
  for (engine::GameObject* staff : {&filler, &cleaner}) {
    staff->GetTransform().SetPosition({0, 0, 20});
    // One second is twice the length of the entrance's slide, so a panel that reacted would have
    // reached -3 by now.
    Step(64);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalPosition().x, -1.0f) << staff->Name();
    staff->GetTransform().SetPosition({10, 0, 10});
    Step(2);
  }
}

TEST_F(DoorsTest, TheEntranceSlidesEachPanelToItsOpenAndClosedXWithInSine) {
  StoreGate& door = MakeDoor<StoreGate>();
  engine::GameObject& left = Leaf("Left");
  engine::GameObject& right = Leaf("Right");
  left.GetTransform().SetLocalPosition({-1, 0, 0});
  right.GetTransform().SetLocalPosition({1, 0, 0});
  door.gateLeft = engine::Ref<engine::GameObject>(left);
  door.gateRight = engine::Ref<engine::GameObject>(right);
  door.posDoor1 = {-3, -1};
  door.posDoor2 = {3, 1};
  Step();
  // The halfway position below is worked out with this ease, so the test stops here if the default
  // differs.
  ASSERT_EQ(door.ease, tween::Ease::InSine);

  engine::GameObject& crate = Walker("Crate", WalkerKind::Stranger);
  MoveTo(crate, 0.5f);
  Step(32);
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -1.0f);

  engine::GameObject& player = Walker("Player");
  // One frame instead of MoveTo's two, so the start of the slide is known closely enough to check
  // its halfway point.
  player.GetTransform().SetPosition({0.5f, 0, 0});
  Step();  // contact and the slide's start
  const float started = left.GetTransform().LocalPosition().x;
  Step(16);  // 0.25 s further on
  const float half = tween::Evaluate(tween::Ease::InSine, 0.5f);
  // InSine at 0.5 is about 0.293, which puts the panel near -1.586; a linear slide would be at -2
  // and fail. The tolerance covers one frame's travel at this point, about 0.07.
  EXPECT_NEAR(left.GetTransform().LocalPosition().x, -1.0f + (-3.0f + 1.0f) * half, 0.1f);
  EXPECT_LT(left.GetTransform().LocalPosition().x, started);
  Step(24);
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -3.0f);
  EXPECT_FLOAT_EQ(right.GetTransform().LocalPosition().x, 3.0f);
  // The slide changes x alone.
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().y, 0.0f);

  MoveTo(player, 4.0f);
  Step(40);
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -1.0f);
  EXPECT_FLOAT_EQ(right.GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(DoorsTest, ACustomerOpensTheEntranceAndClosesItBehindIt) {
  StoreGate& door = MakeDoor<StoreGate>();
  engine::GameObject& left = Leaf("Left");
  // gateRight stays unassigned, so this also covers an entrance with a single panel.
  door.gateLeft = engine::Ref<engine::GameObject>(left);
  door.posDoor1 = {-3, -1};
  Step();

  engine::GameObject& customer = Walker("Customer", WalkerKind::Customer);
  MoveTo(customer, 0.5f);
  Step(40);
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -3.0f);
  MoveTo(customer, 4.0f);
  Step(40);
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -1.0f);
}

class DoorContentTest : public testing::GameTest {};

// A door template names its leaves and its ease; an ease the package does not have is refused.
TEST_F(DoorContentTest, ADoorTemplateReadsItsLeavesAndEase) {
  // The ease is pasted in as a bare JSON number, and refs 2 and 3 point at the children with those
  // ids.
  const auto door = [](const std::string& ease) {
    return R"({"objects": [{"name": "StaffDoor", "components": [{"type": "GateController", "fields": {
      "gate1": {"ref": 2}, "gate2": {"ref": 3}, "ease": )" +
           ease + R"(, "isOneDirection": true}}],
      "children": [{"id": 2, "name": "Leaf1"}, {"id": 3, "name": "Leaf2"}]}]})";
  };
  Write("templates/StaffDoor.template.json", door("2"));
  const auto made = engine::Resources::Load<engine::Template>("templates/StaffDoor");
  ASSERT_NE(made, nullptr) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
  auto* gate = engine::Instantiate<GateController>(*made);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->ease, tween::Ease::InSine);
  EXPECT_TRUE(gate->isOneDirection);
  ASSERT_TRUE(gate->gate1);
  EXPECT_EQ(gate->gate1->Name(), "Leaf1");
  EXPECT_EQ(gate->gate2->Name(), "Leaf2");

  // Only the ease differs from the template that loaded above, so the refusal must come from that
  // field. The whole template fails to load; no default ease is put in its place.
  Write("templates/BadDoor.template.json", door("9"));
  EXPECT_EQ(engine::Resources::Load<engine::Template>("templates/BadDoor"), nullptr);
  EXPECT_THAT(
      Messages(engine::LogLevel::Error),
      ::testing::Contains(::testing::HasSubstr("field 'ease': expected one of 0, 1, 2, 3, 4, 5, 6, got 9")));
}

}  // namespace
}  // namespace Kestrolane

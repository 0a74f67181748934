/*
 * Checks how a walker's events drive the bools of a figure's animator. The fixture wires animator,
 * walker and animations on an inactive figure and then activates it; a test raises Moved or Stoped
 * by hand, or calls the animations directly, and reads the animator back. No test steps a frame,
 * so an effect has to be there as soon as the call returns. The last test drives the same animator
 * through a separate component and looks at the current state instead.
 */
#include "game/Animations/MoverAnimations.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/world/animation/Animator.h"
#include "game/Animations/AnimatorController.h"
#include "game/Player/Mover.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

// Used both to declare the parameters and to read them back, so a bool missing from this list
// would be neither set up nor compared.
const std::vector<std::string> kBools = {"IsMove",    "IsEmpty",          "IsCarryMove",    "IsIdle",
                                         "IsSitting", "IsSittingOnChair", "SitDownAtBooth", "SitAtSofa"};

// A walker whose events the test raises.
class ScriptedMover : public Mover {
 public:
  void AddMoved(const engine::Action<bool>& handler) override { Moved += handler; }
  void RemoveMoved(const engine::Action<bool>& handler) override { Moved -= handler; }
  void AddStoped(const engine::Action<bool>& handler) override { Stoped += handler; }
  void RemoveStoped(const engine::Action<bool>& handler) override { Stoped -= handler; }
  void Move() override {}

  // Public so that a test can raise them; the argument is true for empty hands and false for
  // carried goods.
  engine::Event<bool> Moved;
  engine::Event<bool> Stoped;
};

// Declares each listed name as a Bool and adds the two states by name alone, which is enough to
// check which state is current.
std::shared_ptr<const engine::AnimatorController> FigureController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const std::string& name : kBools) {
    engine::AnimatorControllerParameter parameter;
    parameter.name = name;
    parameter.type = engine::AnimatorControllerParameterType::Bool;
    controller->parameters.push_back(parameter);
  }
  for (const char* name : {"A_Player_Idle", "A_Player_Walking"}) {
    engine::AnimatorState state;
    state.name = name;
    controller->states.push_back(state);
  }
  return controller;
}

// A figure as its template has it: the animator ahead of the walker and the animations.
class MoverAnimationsTest : public testing::FrameTest {
 protected:
  MoverAnimationsTest() {
    figure = &engine::GameObject::Create("Figure");
    // Kept inactive while the parts are added, so that the animations first become active with the
    // animator reference already set.
    figure->SetActive(false);
    animator = &figure->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(FigureController());
    mover = &figure->AddComponent<ScriptedMover>();
    animations = &figure->AddComponent<MoverAnimations>();
    animations->_animator = engine::Ref<engine::Animator>(animator);
    figure->SetActive(true);
  }

  // Takes a full snapshot, so comparing two of them also catches a bool that changed when it
  // should have stayed.
  std::map<std::string, bool> Bools() const {
    std::map<std::string, bool> values;
    for (const std::string& name : kBools) values[name] = animator->GetBool(name);
    return values;
  }

  engine::GameObject* figure = nullptr;
  engine::Animator* animator = nullptr;
  ScriptedMover* mover = nullptr;
  MoverAnimations* animations = nullptr;
};

// The rows build on each other and their order matters: IsCarryMove, set by the first row, stays
// true through the next two, because an empty-handed event touches only IsMove, and is cleared by
// the last.
TEST_F(MoverAnimationsTest, WalkerEventsSetTheBoolOfTheHandStateOnly) {
  struct Row {
    const char* what;
    bool moved;  // Moved, else Stoped
    bool empty;
    std::map<std::string, bool> changed;
  };
  const std::vector<Row> rows = {
      {"walks carrying", true, false, {{"IsEmpty", false}, {"IsCarryMove", true}}},
      {"drops the goods while walking", true, true, {{"IsEmpty", true}, {"IsMove", true}}},
      {"stops empty-handed", false, true, {{"IsMove", false}}},
      {"stands and takes goods", false, false, {{"IsEmpty", false}, {"IsCarryMove", false}}},
  };
  std::map<std::string, bool> expected = Bools();
  EXPECT_TRUE(expected["IsEmpty"]);
  for (const Row& row : rows) {
    (row.moved ? mover->Moved : mover->Stoped).Raise(row.empty);
    for (const auto& [name, value] : row.changed) expected[name] = value;
    EXPECT_EQ(Bools(), expected) << row.what;
  }
}

TEST_F(MoverAnimationsTest, IdleClearsOnlyOnDisableAndDisableClearsEveryBool) {
  animations->SetAnimationIdle(true);
  animations->SetAnimSitAtSofaBooth();
  mover->Moved.Raise(true);
  EXPECT_TRUE(animator->GetBool("IsIdle"));
  EXPECT_TRUE(animator->GetBool("SitAtSofa"));
  // Clears IsMove while the component is still enabled and subscribed.
  animations->OnStaffCleanerFree();
  EXPECT_FALSE(animator->GetBool("IsMove"));

  animations->SetEnabled(false);
  for (const auto& [name, value] : Bools()) EXPECT_FALSE(value) << name;
  mover->Moved.Raise(true);  // unsubscribed
  EXPECT_FALSE(animator->GetBool("IsMove"));
}

// The second argument of SetAnimationSit picks the bool: true sets IsSittingOnChair, false sets
// IsSitting. Sitting down also clears IsEmpty, which was true while the figure walked
// empty-handed.
TEST_F(MoverAnimationsTest, SeatsSetTheirBoolAndClearTheMoveBools) {
  mover->Moved.Raise(true);
  animations->SetAnimationSit(true, true);
  EXPECT_TRUE(animator->GetBool("IsSittingOnChair"));
  EXPECT_FALSE(animator->GetBool("IsMove"));
  EXPECT_FALSE(animator->GetBool("IsEmpty"));
  animations->SetAnimationSit(true, false);
  EXPECT_TRUE(animator->GetBool("IsSitting"));
  animations->OnClientSitAtTable();
  EXPECT_TRUE(animator->GetBool("SitDownAtBooth"));
}

TEST_F(MoverAnimationsTest, AReactivatedPooledFigureReadsIsEmptyTrue) {
  // Leaves IsEmpty false and IsCarryMove true, the state a reused figure must not bring along.
  mover->Moved.Raise(false);
  ASSERT_FALSE(animator->GetBool("IsEmpty"));
  figure->SetActive(false);
  figure->SetActive(true);
  EXPECT_TRUE(animator->GetBool("IsEmpty"));
  EXPECT_FALSE(animator->GetBool("IsCarryMove"));
  mover->Moved.Raise(false);
  EXPECT_TRUE(animator->GetBool("IsCarryMove"));  // subscribed once again, not twice
  mover->Stoped.Raise(false);
  EXPECT_FALSE(animator->GetBool("IsCarryMove"));
}

TEST_F(MoverAnimationsTest, TheOlderControllerPlaysIdleAndWalk) {
  // The unqualified name is the game's component, not the engine::AnimatorController asset built
  // in FigureController.
  AnimatorController& driver = figure->AddComponent<AnimatorController>();
  driver.PlayRun();
  EXPECT_EQ(animator->CurrentStateName(), "A_Player_Walking");
  driver.PlayIdle();
  EXPECT_EQ(animator->CurrentStateName(), "A_Player_Idle");
}

}  // namespace
}  // namespace Kestrolane

/*
 * Checks how behaviours named by an animator's states become running instances, from a JSON file
 * to the animator. The fixture registers one type by name, writes a controller that lists names,
 * and hands the loaded controller to animators. The behaviour reports through the animator's
 * "Entries" parameter, so the tests never need to reach the instance itself. An unregistered name
 * makes loading fail with an error, while in a controller built in code it only causes a warning.
 */
#include "engine/world/animation/StateMachineBehaviours.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Counts its own entries into "Entries", so two animators' instances can be told apart.
class EntryCountingBehaviour : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/) override {
    // Writes the instance's own count instead of raising the parameter, so an instance shared by
    // two animators would show up as too high a number.
    animator.SetInteger("Entries", ++_entries);
  }

 private:
  int32_t _entries = 0;
};

class StateBehavioursFromContent : public testing::ContentTest {
 protected:
  StateBehavioursFromContent() {
    // Must come before a controller is loaded, because loading refuses names that are not
    // registered.
    StateMachineBehaviours::Register<EntryCountingBehaviour>("EntryCountingBehaviour");
  }

  // The argument goes into the file as raw JSON, so a test can pass a list or a value of the wrong
  // kind. "Walk" has no behaviours and only gives the tests a state to leave "Idle" for.
  void WriteController(const std::string& behaviours) {
    Write("anim/Idle.json", R"({"name": "Idle", "parameters": [{"name": "Entries", "type": 3}],
      "states": [{"name": "Idle", "behaviours": )" +
                                behaviours + R"(}, {"name": "Walk"}]})");
  }

  Animator& MakeAnimator(const std::shared_ptr<const AnimatorController>& controller) {
    Animator& animator = GameObject::Create("Figure").AddComponent<Animator>();
    // Enters the default state at once, so the returned animator has already counted one entry.
    animator.SetRuntimeAnimatorController(controller);
    return animator;
  }
};

TEST_F(StateBehavioursFromContent, ANamedBehaviourRunsOnEachEntryWithOneInstancePerAnimator) {
  WriteController(R"(["EntryCountingBehaviour"])");
  const auto controller = Resources::Load<AnimatorController>("anim/Idle");
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->states[0].behaviourTypes, std::vector<std::string>{"EntryCountingBehaviour"});

  // Both animators share one constant controller; only the behaviour instances are separate.
  Animator& first = MakeAnimator(controller);
  Animator& second = MakeAnimator(controller);
  EXPECT_EQ(first.GetInteger("Entries"), 1);  // the default state is entered on taking the controller
  // Each round leaves "Idle" and enters it once more, so the count goes from 1 to 3 without a
  // runtime step.
  for (int i = 0; i < 2; ++i) {
    first.Play("Walk");
    first.Play("Idle");
  }
  EXPECT_EQ(first.GetInteger("Entries"), 3);
  EXPECT_EQ(second.GetInteger("Entries"), 1);  // its own instance, untouched by the first's entries
  second.Play("Walk");
  second.Play("Idle");
  EXPECT_EQ(second.GetInteger("Entries"), 2);
}

TEST_F(StateBehavioursFromContent, AnUnknownNameIsRefusedWithTheFileAndTheState) {
  // One registered name does not save the file: a single unknown one refuses the whole controller.
  WriteController(R"(["EntryCountingBehaviour", "Wanderer"])");
  EXPECT_EQ(Resources::Load<AnimatorController>("anim/Idle"), nullptr);
  EXPECT_THAT(log.Messages(LogLevel::Error),
              Contains(HasSubstr("anim/Idle.json: field 'states[0].behaviours': state 'Idle' names an "
                                 "unknown state behaviour 'Wanderer'")));

  WriteController(R"("EntryCountingBehaviour")");  // a list, not one name
  EXPECT_EQ(Resources::Load<AnimatorController>("anim/Idle"), nullptr);
  EXPECT_THAT(log.Messages(LogLevel::Error),
              Contains(HasSubstr("field 'states[0].behaviours': expected a list")));
}

// A controller made in code may name a type nobody registered: the animator warns and goes on.
TEST_F(StateBehavioursFromContent, AnUnregisteredNameInACodeMadeControllerIsSkippedWithAWarning) {
  auto controller = std::make_shared<AnimatorController>();
  controller->parameters = {{"Entries", AnimatorControllerParameterType::Int}};
  AnimatorState idle;
  idle.name = "Idle";
  // The unknown name comes first, to show that the behaviours after it are still created and run.
  idle.behaviourTypes = {"Wanderer", "EntryCountingBehaviour"};
  controller->states = {idle};
  Animator& animator = MakeAnimator(controller);
  EXPECT_EQ(animator.GetInteger("Entries"), 1);
  EXPECT_THAT(log.Messages(LogLevel::Warning),
              Contains(HasSubstr("state \"Idle\" names an unknown state behaviour \"Wanderer\"")));
}

}  // namespace
}  // namespace engine

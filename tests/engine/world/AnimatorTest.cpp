/*
 * Drives an animator through a small state machine and watches it from outside. Parameters set by
 * a test are judged on the next runtime step, which may change the state; time passing within a
 * state fires clip events, which reach methods of a component on the same object by their
 * registered names. The fixture builds the controller in code and hands it over in its
 * constructor, so each test begins with Idle already entered. Tests either step the whole runtime
 * or move the animator directly with AdvanceTime, ForceState and FireClipEvent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/world/animation/AnimationMethods.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/animation/AnimatorController.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorCondition::Mode;

// Receives the clip events. The counters tell how often each one arrived, so a doubled or lost
// event shows up.
class Lid : public Behaviour {
 public:
  void Close() { ++closes; }
  void Tick() { ++ticks; }
  int closes = 0;
  int ticks = 0;
};

class EnterCounter : public StateMachineBehaviour {
 public:
  explicit EnterCounter(std::vector<std::string>& entered) : _entered(entered) {}
  // Reads the name back from the animator, so the test also proves that the current state is
  // already set when the hook runs.
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
    _entered.push_back(animator.CurrentStateName());
  }

 private:
  // Refers to the fixture's list, which has to outlive this behaviour.
  std::vector<std::string>& _entered;
};

// A box: idles (looping, a "Tick" event every round), is cleaned while "IsClean" holds, and closes
// once on the "Close" trigger, its clip calling Close at its end.
class AnimatorTest : public testing::RuntimeTest {
 protected:
  AnimatorTest() {
    // Clip events carry only a name; this ties the name to a method of Lid.
    AnimationMethods::Register<Lid>("Close", &Lid::Close);
    AnimationMethods::Register<Lid>("Tick", &Lid::Tick);
    auto made = std::make_shared<AnimatorController>();
    made->name = "Box";
    // The values after the type are the float, int and bool defaults, so SpeedMultiplier starts at
    // 1.5 and ClientIdle at 2. A trigger needs none.
    made->parameters = {{"IsClean", Type::Bool, 0, 0, false},
                        {"ClientIdle", Type::Int, 0, 2, false},
                        {"SpeedMultiplier", Type::Float, 1.5f, 0, false},
                        {"Close", Type::Trigger}};
    // A state lists its name, length in seconds, whether it loops, its events and its behaviours.
    AnimatorState idle{"Idle", 1.0f, true, {{0.5f, "Tick"}}, {}};
    // The state holds a factory, not a behaviour, so the animator can make its own instance. Only
    // Idle gets one, which is why entering Clean or Closing adds nothing to the list.
    idle.behaviours.push_back([this] { return std::make_unique<EnterCounter>(entered); });
    made->states = {idle, {"Clean", 1.0f, true, {}, {}}, {"Closing", 0.5f, false, {{0.5f, "Close"}}, {}}};
    // The empty source name lets this transition leave whatever state is current; the other two
    // apply only from the state they name.
    made->transitions = {{"", "Closing", {{"Close", Mode::If}}},
                         {"Idle", "Clean", {{"IsClean", Mode::If}}},
                         {"Clean", "Idle", {{"IsClean", Mode::IfNot}}}};
    controller = made;
    animator.SetRuntimeAnimatorController(controller);
  }

  void StepSeconds(float seconds) {
    // Adding a half rounds to the nearest count, as a quotient just under a whole number would
    // otherwise lose a step.
    for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) runtime.Step(0.1f);
  }

  std::vector<std::string> entered;
  std::shared_ptr<const AnimatorController> controller;
  // Has to be declared before lid and animator, whose initialisers use it. All three exist before
  // the constructor body runs.
  GameObject& box = GameObject::Create("Box");
  Lid& lid = box.AddComponent<Lid>();
  Animator& animator = box.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersByNameOrHashWithTheirTypes) {
  EXPECT_FALSE(animator.GetBool("IsClean"));
  EXPECT_EQ(animator.GetInteger("ClientIdle"), 2);
  EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("SpeedMultiplier")), 1.5f);
  animator.SetBool(Animator::StringToHash("IsClean"), true);
  animator.SetInteger("ClientIdle", 4);
  EXPECT_TRUE(animator.GetBool("IsClean"));
  EXPECT_EQ(animator.GetInteger(Animator::StringToHash("ClientIdle")), 4);

  EXPECT_TRUE(animator.HasParameterOfType("ClientIdle", Type::Int));
  EXPECT_TRUE(animator.HasParameterOfType(Animator::StringToHash("Close"), Type::Trigger));
  EXPECT_FALSE(animator.HasParameterOfType("ClientIdle", Type::Bool));
  EXPECT_FALSE(animator.HasParameterOfType("Missing", Type::Bool));
  ASSERT_EQ(animator.Parameters().size(), 4u);
  EXPECT_EQ(animator.Parameters()[3].name, "Close");

  // Unknown or mistyped: a warning, nothing changed.
  animator.SetBool("ClientIdle", true);
  animator.SetBool("Missing", true);
  EXPECT_EQ(animator.GetInteger("ClientIdle"), 4);
  // One warning for the wrong type and one for the missing name.
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
}

TEST_F(AnimatorTest, BoolAndTriggerTransitionsAndTheClipEndEvent) {
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  animator.SetBool("IsClean", true);
  runtime.Step(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Clean");
  animator.SetBool("IsClean", false);
  runtime.Step(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");

  animator.SetTrigger("Close");
  runtime.Step(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Closing");
  StepSeconds(0.3f);
  // At most 0.4 s of the 0.5 s clip have passed, so its end event is still ahead. The next three
  // steps carry it past the end.
  EXPECT_EQ(lid.closes, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(lid.closes, 1);  // once, at the clip's end, and the state holds there
  StepSeconds(1.0f);
  EXPECT_EQ(lid.closes, 1);
  EXPECT_EQ(animator.CurrentStateName(), "Closing");  // the trigger was used up
  // A state that does not loop stops at 1 instead of counting on.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, ControllerSwapResetsEveryParameterAndTheState) {
  animator.SetBool("IsClean", true);
  animator.SetInteger("ClientIdle", 7);
  animator.SetTrigger("Close");
  runtime.Step(0.1f);
  // Handing over the same controller again still counts as a swap and resets everything.
  animator.SetRuntimeAnimatorController(controller);
  EXPECT_FALSE(animator.GetBool("IsClean"));
  EXPECT_EQ(animator.GetInteger("ClientIdle"), 2);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  // A trigger that survived the swap would move the animator to Closing in this step.
  runtime.Step(0.1f);
  EXPECT_EQ(animator.CurrentStateName(), "Idle");  // the old trigger is gone too

  // Enabled again after a pause: a fresh start too.
  animator.SetInteger("ClientIdle", 7);
  animator.SetEnabled(false);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.GetInteger("ClientIdle"), 2);
}

TEST_F(AnimatorTest, PlayByNameOrHashOnlyOnAnActiveEnabledAnimator) {
  animator.Play("Clean");
  EXPECT_EQ(animator.CurrentStateName(), "Clean");
  animator.Play(Animator::StringToHash("Idle"));
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  runtime.Step(0.1f);
  animator.Play("Idle");  // already there: it goes on
  // One step of 0.1 s in a clip of 1 s. A restart would have given 0.
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.1f, 1e-5f);
  animator.Play("Idle", 0.0f);  // with a time: it starts again
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Idle"));

  animator.SetEnabled(false);
  animator.Play("Clean");
  animator.SetEnabled(true);
  box.SetActive(false);
  animator.Play("Clean");
  box.SetActive(true);
  // Both Play("Clean") calls were dropped and not kept for later, so enabling and activating end
  // in the default state.
  EXPECT_EQ(animator.CurrentStateName(), "Idle");
  animator.Play("Nowhere");
  // The single warning belongs to the unknown state; the dropped calls add none.
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
}

TEST_F(AnimatorTest, EnterHooksLoopingEventsAndTestControls) {
  EXPECT_EQ(entered, (std::vector<std::string>{"Idle"}));  // entered when the controller was taken
  animator.AdvanceTime(2.4f);  // rounds 1 and 2 pass their event at 0.5, round 3 not yet
  EXPECT_EQ(lid.ticks, 2);
  animator.ForceState("Clean");
  animator.ForceState("Idle");
  // Forcing a state runs its enter hooks as well, hence the second "Idle".
  EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Idle"}));
  // Calls the receiver directly, without any clip having to reach the event.
  animator.FireClipEvent("Close");
  EXPECT_EQ(lid.closes, 1);
  animator.FireClipEvent("Open");
  EXPECT_EQ(log.Messages(LogLevel::Error).size(), 1u);  // no receiver
}

TEST_F(AnimatorTest, ALoopFarShorterThanTheStepWrapsInOneStep) {
  auto tiny = std::make_shared<AnimatorController>();
  // The round count is far beyond a 64-bit integer, and walking the rounds one by one would never
  // finish, so the remainder has to be found by wrapping.
  tiny->states = {{"Spin", 1e-30f, true, {{0.0f, "Tick"}}, {}}};
  animator.SetRuntimeAnimatorController(tiny);
  animator.AdvanceTime(1.0f / 60.0f);  // about 1.7e28 rounds
  EXPECT_EQ(animator.CurrentStateName(), "Spin");
  EXPECT_LT(animator.GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
  EXPECT_GT(lid.ticks, 0);
  // Idle's many rounds in one step: the first ones call their events, the rest wrap.
  animator.SetRuntimeAnimatorController(controller);
  // The tiny loop ticked the same Lid, so its count is cleared first.
  lid.ticks = 0;
  animator.AdvanceTime(1000.25f);
  // 1000 rounds would pass the event 1000 times; the calls in one advance stop at 64, while the
  // time still wraps to 0.25.
  EXPECT_EQ(lid.ticks, 64);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-3f);
}

}  // namespace
}  // namespace engine

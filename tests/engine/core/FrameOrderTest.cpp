/*
 * Records hooks, routines and queued work in one trace and compares it with the fixed order of
 * steps in a frame. Components write to the trace through TraceProbe, plain callbacks through
 * FrameHooks, and each Step advances one frame. The later tests change the set of components or
 * hooks while a frame is running and check who still gets a turn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Wait.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TraceProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::TraceProbe;

class FrameOrder : public testing::RuntimeTest {};

// Records the frame's routine steps and its invoke step.
class StepProbe : public TraceProbe {
 public:
  using TraceProbe::TraceProbe;

 protected:
  void Start() override {
    TraceProbe::Start();
    StartRoutine(Waits());
    // A delay of 0 does not mean at once: the call waits for the invoke step of the same frame,
    // after the tweens and before LateUpdate.
    Invoke("Invoked", 0, [this] { Record("Invoke"); });
  }

 private:
  // Passes through three points where routines resume. The physics wait ends in frame 1 after the
  // simulation; the next-frame wait, begun there, skips that frame's Update and ends after the
  // Update of frame 2; the last wait ends later in frame 2.
  Routine Waits() {
    co_await WaitForPhysicsStep();
    Record("PhysicsRoutine");
    co_await WaitForNextFrame();
    Record("FrameRoutine");
    co_await WaitForEndOfFrame();
    Record("EndOfFrameRoutine");
    Destroy(GetGameObject());
  }
};

TEST_F(FrameOrder, OneStepRunsTheTwelveStepsInOrder) {
  std::vector<std::string> trace;
  runtime.Scenes().AddToBuildList("Store", "scenes/Store");
  runtime.Scenes().Builders().Register(
      "scenes/Store", [&] { GameObject::Create("probe").AddComponent<StepProbe>(trace, "probe"); });
  for (FrameStep step : {FrameStep::PhysicsSimulation, FrameStep::Input, FrameStep::Tweens,
                         FrameStep::Navigation, FrameStep::CameraBrain}) {
    // The entry holds the enumerator's number, so hook0 is PhysicsSimulation and hook4 is
    // CameraBrain.
    runtime.Hooks().Add(step,
                        [&trace, step] { trace.push_back("hook" + std::to_string(static_cast<int>(step))); });
  }
  runtime.MainThread().Post([&] { trace.push_back("queue"); });
  runtime.Scenes().LoadScene("Store");
  // Equal to the step length, so each frame here holds exactly one physics step.
  runtime.GetTime().SetFixedDeltaTime(0.02f);

  runtime.Step(0.02f);
  // Frame 1: queue, load (Awake, OnEnable), Start, one physics step, input, Update, tweens,
  // invoke, LateUpdate, navigation, camera brain; nothing for routines yet but the physics wait.
  EXPECT_THAT(trace, ElementsAre("queue", "probe.Awake", "probe.OnEnable", "probe.Start", "probe.FixedUpdate",
                                 "hook0", "probe.PhysicsRoutine", "hook1", "probe.Update", "hook2",
                                 "probe.Invoke", "probe.LateUpdate", "hook3", "hook4"));
  trace.clear();

  runtime.Step(0.02f);
  // Frame 2: the frame routine resumes after Update, the end-of-frame wait after the camera brain,
  // and the destruction it asks for is carried out last.
  EXPECT_THAT(trace, ElementsAre("probe.FixedUpdate", "hook0", "hook1", "probe.Update", "probe.FrameRoutine",
                                 "hook2", "probe.LateUpdate", "hook3", "hook4", "probe.EndOfFrameRoutine",
                                 "probe.OnDisable", "probe.OnDestroy"));
}

TEST_F(FrameOrder, ComponentCreatedInAFrameStartsAtTheNextFramesStartStep) {
  std::vector<std::string> trace;
  class Spawner : public Behaviour {
   public:
    explicit Spawner(std::vector<std::string>& trace) : _trace(trace) {}

   protected:
    void Update() override {
      // Spawns once; otherwise frame 2 would add a second probe's Awake and OnEnable to the trace.
      if (_spawned) return;
      _spawned = true;
      GameObject::Create("late").AddComponent<TraceProbe>(_trace, "late");
    }

   private:
    std::vector<std::string>& _trace;
    bool _spawned = false;
  };
  GameObject::Create("spawner").AddComponent<Spawner>(trace);

  runtime.Step();
  // Awake and OnEnable run inside AddComponent. The LateUpdate pass of that frame still lies
  // ahead, but the new component has not had its Start and is left out.
  EXPECT_THAT(trace, ElementsAre("late.Awake", "late.OnEnable"));
  trace.clear();
  runtime.Step();
  EXPECT_THAT(trace, ElementsAre("late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"));
}

TEST_F(FrameOrder, AHookRemovedDuringItsPassDoesNotRunAndAnExceptionDoesNotStopThePass) {
  std::vector<std::string> trace;
  FrameHooks::Id second = 0;
  runtime.Hooks().Add(FrameStep::Input, [&] {
    trace.push_back("first");
    runtime.Hooks().Remove(second);
    throw std::runtime_error("input device lost");
  });
  second = runtime.Hooks().Add(FrameStep::Input, [&] { trace.push_back("second"); });
  runtime.Hooks().Add(FrameStep::Input, [&] { trace.push_back("third"); });
  runtime.Step();
  runtime.Step();
  EXPECT_THAT(trace, ElementsAre("first", "third", "first", "third"));
  EXPECT_THAT(log.Messages(LogLevel::Exception), ElementsAre("input device lost", "input device lost"));
}

// A hook may add hooks to its own slot or remove itself and still finish on its own captures.
TEST_F(FrameOrder, AHookThatAddsHooksOrRemovesItselfFinishesOnItsOwnCaptures) {
  std::vector<std::string> trace;
  std::vector<std::string>* out = &trace;
  runtime.Hooks().Add(FrameStep::Navigation, [this, out] {
    // Grows the slot while one of its hooks is running. If that moved or freed the running
    // closure, the use of out below would read dead memory.
    for (int i = 0; i < 8; ++i) runtime.Hooks().Add(FrameStep::Navigation, [] {});
    out->push_back("adder");
  });
  FrameHooks::Id self = 0;
  const std::string label = "a label long enough to live outside the callable's own storage";
  // The id is captured by reference because Add returns it only after the closure is built. The
  // label is captured by value, so it lives in the closure that Remove takes out, and it is still
  // read afterwards.
  self = runtime.Hooks().Add(FrameStep::CameraBrain, [this, &self, out, label] {
    runtime.Hooks().Remove(self);
    out->push_back(label);
  });
  runtime.Step();
  runtime.Step();
  EXPECT_THAT(trace, ElementsAre("adder", label, "adder"));
}

}  // namespace
}  // namespace engine

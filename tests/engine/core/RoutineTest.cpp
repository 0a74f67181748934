/*
 * Drives coroutines through a Runtime frame by frame and checks when each kind of wait resumes,
 * how routines stop, and how invokes and real-time delays are timed. Routines start on one Host
 * component and append to its marks, so the order of marks is the order of execution. Time moves
 * only when a test calls Step or StepFrames or advances the real clock, which makes frame counts
 * exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Wait.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Host : public Behaviour {
 public:
  std::vector<std::string> marks;

  // Marks once before each wait, so the first mark appears inside StartRoutine. The wait after the
  // last mark keeps the routine running one frame longer: with a count of 3 it ends in the third
  // frame, not the second.
  Routine Marks(std::string label, int count) {
    for (int i = 0; i < count; ++i) {
      marks.push_back(label + std::to_string(i));
      co_await WaitForNextFrame();
    }
  }
};

class Routines : public testing::RuntimeTest {
 protected:
  Routines() : host(GameObject::Create("host").AddComponent<Host>()) {}

  // The frame (counted from 1) in which the routine marks "done".
  int FrameOfDone(int maxFrames) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
      runtime.Step();
      if (!host.marks.empty() && host.marks.back() == "done") return frame;
    }
    // The mark never came within maxFrames; a real result is at least 1.
    return -1;
  }

  Host& host;
};

TEST_F(Routines, TheFirstStepRunsInsideTheStartCallAndEachFrameWaitResumesOnce) {
  RoutineHandle handle = host.StartRoutine(host.Marks("m", 3));
  EXPECT_THAT(host.marks, ElementsAre("m0"));
  EXPECT_TRUE(handle.IsRunning());
  StepFrames(3);
  EXPECT_THAT(host.marks, ElementsAre("m0", "m1", "m2"));
  EXPECT_FALSE(handle.IsRunning());

  // A routine that ends in its first step is over before its handle exists.
  auto quick = [&]() -> Routine {
    host.marks.push_back("quick");
    co_return;
  };
  EXPECT_FALSE(host.StartRoutine(quick()).IsRunning());
}

TEST_F(Routines, ScaledSecondsResumeInTheFirstFrameWhoseTimeHasReachedTheDueTime) {
  // A coroutine lambda reaches its captures through the lambda object, so that object must outlive
  // every resumption. Keep it a named local, not a temporary inside the StartRoutine call.
  auto wait = [&](float seconds) -> Routine {
    co_await WaitForSeconds(seconds);
    host.marks.push_back("done");
  };
  struct Case {
    float seconds;
    float frameTime;
    int frame;
  };
  // With frames of 0.25 s, a wait of 0.6 s is passed at 0.75 s, in frame 3, while 0.5 s is met
  // exactly in frame 2. Zero and negative waits still take one frame. Quarters are exact in
  // binary, so no rounding blurs the boundary.
  for (const Case& c :
       {Case{0.5f, 0.25f, 2}, Case{0.6f, 0.25f, 3}, Case{0.0f, 0.25f, 1}, Case{-1.0f, 0.25f, 1}}) {
    host.marks.clear();
    host.StartRoutine(wait(c.seconds));
    int frame = 0;
    // The limit of 10 turns a wait that never resumes into a failed comparison instead of a hang.
    while (host.marks.empty() && frame < 10) {
      runtime.Step(c.frameTime);
      ++frame;
    }
    EXPECT_EQ(frame, c.frame) << c.seconds << " s";
  }
}

TEST_F(Routines, AWaitObjectIsReusableAndTimeScaleZeroHoldsScaledWaitsButNotUnscaledOrRealOnes) {
  auto reuse = [&]() -> Routine {
    WaitForSeconds second(1.0f);
    co_await second;
    host.marks.push_back("first");
    co_await second;
    host.marks.push_back("done");
  };
  host.StartRoutine(reuse());
  // Two waits of one second take 120 default steps, 60 each: the reused object holds a duration,
  // and its second wait counts from the frame in which the first one ended.
  EXPECT_EQ(FrameOfDone(200), 120);

  host.marks.clear();
  runtime.GetTime().SetTimeScale(0);
  auto scaled = [&]() -> Routine {
    co_await WaitForSeconds(0.1f);
    host.marks.push_back("scaled");
  };
  auto unscaled = [&]() -> Routine {
    co_await WaitForUnscaledSeconds(0.1f);
    host.marks.push_back("unscaled");
  };
  auto real = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.1f);
    host.marks.push_back("real");
  };
  host.StartRoutine(scaled());
  host.StartRoutine(unscaled());
  host.StartRoutine(real());
  // This moves the real clock alone, so the next step finds the real wait due while the unscaled
  // one still needs its 0.1 s of frames.
  runtime.GetTime().AdvanceRealTime(0.2);  // real time runs ahead, e.g. a slow frame
  runtime.Step();
  EXPECT_THAT(host.marks, ElementsAre("real"));
  StepFrames(10);
  EXPECT_THAT(host.marks, ElementsAre("real", "unscaled"));
  EXPECT_EQ(runtime.GetTime().DeltaTime(), 0.0f);
}

TEST_F(Routines, ConditionsAndNestedRoutinesResumeWhenTheyShould) {
  bool boxClose = false;
  auto serveMoney = [&]() -> Routine {
    host.marks.push_back("serve");
    co_await WaitForNextFrame();
    host.marks.push_back("served");
  };
  auto flow = [&]() -> Routine {
    co_await WaitUntil([&] { return boxClose; });
    host.marks.push_back("close");
    co_await serveMoney();
    RoutineHandle other = host.StartRoutine(host.Marks("x", 2));
    co_await other;
    host.marks.push_back("done");
  };
  host.StartRoutine(flow());
  StepFrames(2);
  EXPECT_THAT(host.marks, IsEmpty());
  boxClose = true;
  runtime.Step();
  EXPECT_THAT(host.marks, ElementsAre("close", "serve"));
  // The first frame gives "served" and, as a start runs at once, "x0"; the second gives "x1". In
  // the third the started routine ends, and the flow waiting on its handle goes on in that same
  // frame.
  StepFrames(3);
  EXPECT_THAT(host.marks, ElementsAre("close", "serve", "served", "x0", "x1", "done"));
}

// A wait for the end of the frame begun during the end-of-frame pass, by a nested routine or by one
// started there, resumes at the end of the next frame: a loop of such waits takes one per frame.
TEST_F(Routines, AnEndOfFrameWaitBegunAtTheEndOfTheFrameResumesAtTheNextOne) {
  int nested = 0;
  int started = 0;
  auto child = [&](int& count) -> Routine {
    co_await WaitForEndOfFrame();
    ++count;
  };
  // The bound of 50 lets the test fail rather than spin if a new wait were to resume within the
  // same pass.
  auto loop = [&]() -> Routine {
    while (nested < 50) co_await child(nested);
  };
  auto starter = [&]() -> Routine {
    for (;;) {
      co_await WaitForEndOfFrame();
      host.StartRoutine(child(started));
    }
  };
  host.StartRoutine(loop());
  host.StartRoutine(starter());
  runtime.Step();
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(started, 0);
  StepFrames(2);
  EXPECT_EQ(nested, 3);
  // The child started in the third frame is still waiting, so this count stays one behind nested.
  EXPECT_EQ(started, 2);
}

TEST_F(Routines, StopByHandleByNameAndAll) {
  RoutineHandle byHandle = host.StartRoutine(host.Marks("h", 10));
  host.StartRoutine("Named", host.Marks("n", 10));
  host.StartRoutine(host.Marks("u", 10));  // not started by name: "Named" leaves it alone
  host.StopRoutine(byHandle);
  host.StopRoutine(byHandle);         // finished: no-op
  host.StopRoutine(RoutineHandle());  // null: no-op
  host.StopRoutine("Named");
  // Removes the marks made inside the three start calls; what follows comes from resumed routines.
  host.marks.clear();
  runtime.Step();
  EXPECT_THAT(host.marks, ElementsAre("u1"));
  host.StopAllRoutines();
  StepFrames(2);
  EXPECT_THAT(host.marks, ElementsAre("u1"));
  EXPECT_EQ(runtime.Routines().ActiveCount(), 0u);
}

TEST_F(Routines, ARoutineEndsWithItsHostAndWillNotStartOnAnInactiveOne) {
  // Lives inside the coroutine, so its destructor shows the moment the routine's locals are
  // destroyed, even for a loop that never ends by itself.
  struct Tracked {
    bool* destroyed;
    ~Tracked() { *destroyed = true; }
  };
  bool localsDestroyed = false;
  auto longRun = [&]() -> Routine {
    Tracked tracked{&localsDestroyed};
    for (;;) co_await WaitForNextFrame();
  };
  host.StartRoutine(longRun());
  // Deactivating ends the routine within this call, whereas the Destroy further down takes effect
  // during the next step.
  host.GetGameObject().SetActive(false);
  EXPECT_TRUE(localsDestroyed);

  EXPECT_FALSE(host.StartRoutine("Blink", host.Marks("b", 1)).IsRunning());
  EXPECT_TRUE(host.marks.empty());
  EXPECT_THAT(log.Messages(LogLevel::Error),
              ElementsAre("Cannot start routine 'Blink' on 'host': the object is inactive"));

  host.GetGameObject().SetActive(true);
  localsDestroyed = false;
  host.StartRoutine(longRun());
  Object::Destroy(host.GetGameObject());
  EXPECT_FALSE(localsDestroyed);
  runtime.Step();
  EXPECT_TRUE(localsDestroyed);
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndEnds) {
  auto fails = [&]() -> Routine {
    // Waiting first makes the exception arise inside Step rather than inside StartRoutine.
    co_await WaitForNextFrame();
    throw std::runtime_error("banner failed");
  };
  RoutineHandle handle = host.StartRoutine(fails());
  runtime.Step();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(log.Messages(LogLevel::Exception), ElementsAre("banner failed"));
}

TEST_F(Routines, InvokesRunAtTheInvokeStepAndRepeat) {
  host.Invoke("Now", 0, [&] { host.marks.push_back("now"); });
  host.InvokeRepeating("Spawn", 0, 0.5f, [&] { host.marks.push_back("spawn"); });
  host.Invoke("Later", 0.25f, [&] { host.marks.push_back("later"); });
  EXPECT_TRUE(host.IsInvoking("Later"));
  runtime.Step(0.25f);
  EXPECT_THAT(host.marks, ElementsAre("now", "spawn", "later"));
  host.marks.clear();
  runtime.Step(0.25f);
  runtime.Step(0.25f);
  // Two more frames of 0.25 s make up one repeat interval of 0.5 s, hence a single new mark.
  EXPECT_THAT(host.marks, ElementsAre("spawn"));
  host.CancelInvoke("Spawn");
  StepFrames(4);
  EXPECT_THAT(host.marks, ElementsAre("spawn"));
  EXPECT_FALSE(host.IsInvoking("Spawn"));
}

TEST_F(Routines, ARealTimeDelayContinuesAtAFrameBoundaryAfterItsTimeOrACancellation) {
  std::vector<std::string> ends;
  CancellationSource never;
  CancellationSource cancelled;
  runtime.GetTime().SetTimeScale(0);
  // The callback's flag tells a cancellation from an elapsed delay; "c" and "x" would mark the
  // wrong outcome. With the time scale at 0, scaled time could not bring this delay to its end.
  runtime.DelayRealtime(0.1f, never.Token(),
                        [&](bool wasCancelled) { ends.push_back(wasCancelled ? "c" : "a"); });
  runtime.DelayRealtime(5.0f, cancelled.Token(),
                        [&](bool wasCancelled) { ends.push_back(wasCancelled ? "b" : "x"); });
  // Cancelling does not call back from here; the callback waits for the next step, though its 5 s
  // are far from over.
  cancelled.Cancel();
  EXPECT_THAT(ends, IsEmpty());
  runtime.Step(0.05f);
  EXPECT_THAT(ends, ElementsAre("b"));
  runtime.Step(0.05f);
  EXPECT_THAT(ends, ElementsAre("b", "a"));
}

}  // namespace
}  // namespace engine

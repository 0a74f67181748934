#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Wait.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class SchedulerHost : public Behaviour {};

class RoutineScheduling : public testing::RuntimeTest {
 protected:
  RoutineScheduling() : host(GameObject::Create("host").AddComponent<SchedulerHost>()) {}

  SchedulerHost& host;
  std::vector<std::string> order;
};

// Waits on seconds are kept by due time, but the routines they hold resume in start order, among
// the other waits of the frame's routine step.
TEST_F(RoutineScheduling, DueWaitsResumeInStartOrderWhateverTheirDueTimes) {
  bool open = true;
  auto seconds = [&](std::string label, float wait) -> Routine {
    co_await WaitForSeconds(wait);
    order.push_back(label);
  };
  auto frame = [&]() -> Routine {
    co_await WaitForNextFrame();
    order.push_back("frame");
  };
  auto condition = [&]() -> Routine {
    co_await WaitUntil([&] { return open; });
    order.push_back("condition");
  };
  auto real = [&]() -> Routine {
    co_await WaitForSecondsRealtime(0.05f);
    order.push_back("real");
  };
  host.StartRoutine(seconds("a", 0.3f));
  host.StartRoutine(frame());
  host.StartRoutine(seconds("b", 0.1f));
  host.StartRoutine(condition());
  host.StartRoutine(real());
  host.StartRoutine(seconds("c", 0.2f));
  host.StartRoutine(seconds("later", 0.6f));
  runtime.Step(0.5f);
  EXPECT_THAT(order, ElementsAre("a", "frame", "b", "condition", "real", "c"));
  runtime.Step(0.5f);
  EXPECT_THAT(order, ElementsAre("a", "frame", "b", "condition", "real", "c", "later"));
}

// Many routines waiting on the three clocks, some stopped before they are due, against the rule
// worked out by hand: each resumes in the first frame whose time has reached its due time.
TEST_F(RoutineScheduling, EachOfManyWaitsResumesInItsFrameAndAStoppedOneNever) {
  constexpr int kCount = 300;
  constexpr float kFrame = 0.1f;
  runtime.GetTime().SetTimeScale(2);
  std::vector<int64_t> resumedIn(kCount, -1);
  std::vector<RoutineHandle> handles;
  auto wait = [&](int index, float seconds) -> Routine {
    switch (index % 3) {
      case 0:
        co_await WaitForSeconds(seconds);
        break;
      case 1:
        co_await WaitForUnscaledSeconds(seconds);
        break;
      default:
        co_await WaitForSecondsRealtime(seconds);
        break;
    }
    resumedIn[index] = runtime.GetTime().FrameCount();
  };
  std::vector<float> seconds;
  uint32_t draw = 12345;
  for (int i = 0; i < kCount; ++i) {
    draw = draw * 1103515245u + 12345u;
    seconds.push_back(static_cast<float>((draw >> 8) % 3000) / 1000.0f);  // 0 to 3 s
    handles.push_back(host.StartRoutine(wait(i, seconds.back())));
  }
  runtime.Step(kFrame);
  for (int i = 0; i < kCount; i += 7) host.StopRoutine(handles[i]);
  for (int frame = 2; frame <= 40; ++frame) runtime.Step(kFrame);

  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    if (i % 7 == 0) {
      // Stopped after the first frame: only a wait that was due in it has run.
      EXPECT_TRUE(resumedIn[i] == -1 || resumedIn[i] == 1);
      continue;
    }
    // Each frame moves the clock on by kFrame (scaled: twice that); the wait began at 0.
    const double rate = i % 3 == 0 ? 2.0 : 1.0;
    int64_t expected = 1;
    for (double now = kFrame * rate; now < seconds[i]; now += kFrame * rate) ++expected;
    EXPECT_EQ(resumedIn[i], expected) << seconds[i] << " s";
  }
  EXPECT_EQ(runtime.Routines().ActiveCount(), 0u);
}

// Real time a routine is charged with (work it did, such as instantiating) makes real-time waits
// started after it due in the same step; those started before it were already passed over.
TEST_F(RoutineScheduling, RealTimeChargedDuringTheStepReachesOnlyTheWaitsAfterTheRoutine) {
  auto real = [&](std::string label) -> Routine {
    co_await WaitForSecondsRealtime(1.0f);
    order.push_back(label);
  };
  auto charge = [&]() -> Routine {
    co_await WaitForNextFrame();
    order.push_back("charge");
    runtime.GetTime().AdvanceRealTime(2.0);
  };
  host.StartRoutine(real("before"));
  host.StartRoutine(charge());
  host.StartRoutine(real("after"));
  runtime.Step(0.1f);
  EXPECT_THAT(order, ElementsAre("charge", "after"));
  runtime.Step(0.1f);
  EXPECT_THAT(order, ElementsAre("charge", "after", "before"));
}

TEST_F(RoutineScheduling, ADestroyedHostTakesItsWaitingRoutinesOutAndTheRestGoOn) {
  auto wait = [&](std::string label, float seconds) -> Routine {
    co_await WaitForSeconds(seconds);
    order.push_back(label);
  };
  SchedulerHost& other = GameObject::Create("other").AddComponent<SchedulerHost>();
  for (int i = 0; i < 20; ++i) {
    host.StartRoutine(wait("host", 0.05f * static_cast<float>(i)));
    other.StartRoutine(wait("other" + std::to_string(i), 0.05f * static_cast<float>(i)));
  }
  Object::Destroy(host.GetGameObject());
  runtime.Step(0.52f);  // the host goes at the end of this frame, after its due routines ran
  const size_t firstFrame = order.size();
  runtime.Step(0.52f);
  EXPECT_EQ(std::count(order.begin() + static_cast<std::ptrdiff_t>(firstFrame), order.end(), "host"), 0);
  EXPECT_EQ(std::count(order.begin(), order.end(), "host"), 11);  // due by 0.52 s: waits of 0 to 0.5 s
  EXPECT_EQ(order.size(), 31u);
  EXPECT_EQ(runtime.Routines().ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine

/*
 * Steps a runtime by chosen frame times and checks its scaled, unscaled and real clocks, the
 * physics steps they yield and the time charged for instantiation.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class Clocks : public testing::RuntimeTest {};

class PhysicsCounter : public Behaviour {
 public:
  int steps = 0;
  float fixedDelta = 0;

 protected:
  void FixedUpdate() override {
    ++steps;
    // DeltaTime gives the fixed step while this hook runs, so it is captured here; read after the
    // frame it gives the frame's own delta.
    fixedDelta = Runtime::Current().GetTime().DeltaTime();
  }
};

TEST_F(Clocks, TimeScaleZeroStopsScaledTimeAndPhysicsWhileUnscaledAndRealTimeRun) {
  Time& time = runtime.GetTime();
  auto& counter = GameObject::Create("physics").AddComponent<PhysicsCounter>();
  time.SetFixedDeltaTime(0.02f);
  runtime.Step(0.05f);
  // Two whole steps of 0.02 s fit in 0.05 s.
  EXPECT_EQ(counter.steps, 2);
  EXPECT_FLOAT_EQ(counter.fixedDelta, 0.02f);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);

  time.SetTimeScale(0);
  runtime.Step(0.05f);
  EXPECT_EQ(time.DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(time.TimeSinceStart(), 0.05f);
  EXPECT_FLOAT_EQ(time.UnscaledTime(), 0.1f);
  EXPECT_FLOAT_EQ(time.RealtimeSinceStartup(), 0.1f);
  EXPECT_EQ(counter.steps, 2);
  EXPECT_EQ(time.FrameCount(), 2);

  time.SetTimeScale(2);
  runtime.Step(0.05f);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.1f);
  // Seven steps take 0.14 s of the 0.15 s; an eighth would need 0.16 s.
  EXPECT_EQ(counter.steps, 7);  // 0.15 s of scaled time in all
}

TEST_F(Clocks, TheDefaultFrameTimeFollowsTheTargetFrameRate) {
  Time& time = runtime.GetTime();
  time.SetTargetFrameRate(90);
  runtime.Step();
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 90);
  EXPECT_EQ(time.TargetFrameRate(), 90);
}

TEST_F(Clocks, EachInstantiationIsChargedToTheRealClock) {
  // A budget of 1/90 s measured after each of 20 instances at 5 ms each gives 3 per frame.
  Time& time = runtime.GetTime();
  time.SetInstantiationCost(0.005);
  int made = 0;
  int frames = 0;
  while (made < 20) {
    ++frames;
    runtime.Step();
    const float start = time.RealtimeSinceStartup();
    while (made < 20) {
      time.ChargeInstantiation();
      ++made;
      // The budget is about 11.1 ms, so 5 and 10 ms pass and 15 ms ends the frame. Six frames make
      // 18 and the seventh makes the last 2.
      if (time.RealtimeSinceStartup() - start >= 1.0f / 90) break;
    }
  }
  EXPECT_EQ(frames, 7);
}

}  // namespace
}  // namespace engine

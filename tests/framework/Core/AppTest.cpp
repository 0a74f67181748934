/*
 * Checks what adding the app component sets up, how a second instance is turned away, when the log
 * filter is on and how the static routine helpers act with and without an app.
 */
#include "framework/Core/App.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/User.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Core::App;

class AppTest : public engine::testing::RuntimeTest {};

engine::Routine CountFrames(int& frames) {
  while (true) {
    ++frames;
    co_await engine::WaitForNextFrame();
  }
}

TEST_F(AppTest, CreationLoadsTheUserSetsTheFrameRateAndTheFirstInstanceWins) {
  Velmorant::BuildTools::BuildSetting release;
  Velmorant::BuildTools::BuildSetting::Apply(release);
  engine::GameObject& first = engine::GameObject::Create("App");
  App& app = first.AddComponent<App>();
  EXPECT_TRUE(Velmorant::Core::User::IsInitialize());
  EXPECT_EQ(runtime.GetTime().TargetFrameRate(), 60);
  EXPECT_EQ(App::Instance(), &app);
  EXPECT_FALSE(App::IsInitialized());

  engine::GameObject& second = engine::GameObject::Create("App copy");
  second.AddComponent<App>();
  // The newcomer's object is marked for destruction, while Instance() stays with the first app.
  EXPECT_TRUE(second.IsMarkedForDestroy());
  runtime.Step();
  EXPECT_EQ(App::Instance(), &app);

  engine::Object::Destroy(first);
  // Destruction is carried out during the step, so the instance is checked only afterwards.
  runtime.Step();
  EXPECT_EQ(App::Instance(), nullptr) << "a destroyed app clears the instance";
}

TEST(AppLogFilterTest, ReleaseBuildsFilterTheLogUnlessTheSwitchIsOn) {
  struct Case {
    bool dev;
    bool debugLog;
    bool filtered;
  };
  // The filter is on only when both flags are false; either one alone turns it off.
  for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
    engine::Runtime fresh;
    Velmorant::BuildTools::BuildSetting setting;
    setting._dev = c.dev;
    setting._isOnDebugLogAtReleaseMode = c.debugLog;
    Velmorant::BuildTools::BuildSetting::Apply(setting);
    engine::GameObject::Create("App").AddComponent<App>();
    EXPECT_EQ(fresh.GetLog().ReleaseFilter(), c.filtered) << c.dev << c.debugLog;
  }
}

TEST_F(AppTest, RoutineHelpersRunOnTheAppObjectAndNeedOne) {
  int frames = 0;
  // With no app to run on, the call logs one error, returns a handle that isn't running and never
  // enters the routine's body.
  engine::RoutineHandle slot = App::StartRoutine(CountFrames(frames));
  EXPECT_FALSE(slot.IsRunning());
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);

  engine::GameObject::Create("App").AddComponent<App>();
  App::SwapRoutine(slot, CountFrames(frames));
  EXPECT_EQ(frames, 1) << "the first step runs inside the start";
  // The replacement runs its first step at once, which makes 2, and the next frame makes 3. If the
  // first routine were still running, that frame would make 4.
  App::SwapRoutine(slot, CountFrames(frames));
  runtime.Step();
  EXPECT_EQ(frames, 3) << "the swapped-out routine stopped";
  App::ReleaseRoutine(slot);
  runtime.Step();
  EXPECT_EQ(frames, 3);
  EXPECT_FALSE(slot.IsRunning());
}

}  // namespace

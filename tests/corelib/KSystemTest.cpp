/*
 * Exercises the component that turns engine frames into the library's update events and hosts its
 * routines and delayed calls. Work handed to the static functions depends on a live instance, so
 * the tests add a KSystem themselves, or leave it out to see that nothing runs. When a second
 * instance appears, the first stays in charge and the newcomer's component is removed.
 */
#include "CoreLib/Runtime/System/KSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "tests/support/RuntimeTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;

class KSystemTest : public engine::testing::RuntimeTest {};

TEST_F(KSystemTest, ALaterInstanceRemovesItsComponentAndTheFirstKeepsPumping) {
  runtime.Scenes().AddToBuildList("Boot", "scenes/Boot");
  runtime.Scenes().AddToBuildList("Store", "scenes/Store");
  runtime.Scenes().Builders().Register("scenes/Boot",
                                       [] { engine::GameObject::Create("Boot").AddComponent<KSystem>(); });
  runtime.Scenes().Builders().Register("scenes/Store",
                                       [] { engine::GameObject::Create("Store").AddComponent<KSystem>(); });
  runtime.Scenes().LoadScene("Boot");
  // The requested scene is built during this step, so the instance can be looked up afterwards.
  runtime.Step();
  KSystem* first = KSystem::Api();
  ASSERT_NE(first, nullptr);

  runtime.Scenes().LoadScene("Store");
  runtime.Step();
  // The pointer dates from the Boot scene, so the first instance stays in charge after another
  // scene has been loaded.
  EXPECT_EQ(KSystem::Api(), first);
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), ElementsAre("Multiple KSystem instance exist!"));
  engine::GameObject& store = runtime.Scenes().ActiveScene().Root(0).GetGameObject();
  EXPECT_EQ(store.Name(), "Store");
  EXPECT_EQ(store.GetComponent<KSystem>(), nullptr);  // the object stays, without its KSystem

  int passes = 0;
  KAsync::DelayCall([&] { ++passes; });
  runtime.Step();
  EXPECT_EQ(passes, 1);  // one pump, one pass
}

TEST_F(KSystemTest, NothingIsPumpedWithoutALiveInstance) {
  bool ran = false;
  KAsync::DelayCall([&] { ran = true; });
  StepFrames(3);
  EXPECT_FALSE(ran);
  // Without an instance the routine is refused with an error in the log and a handle that isn't
  // running. The lambda has no captures, so the routine doesn't depend on the temporary closure.
  EXPECT_FALSE(KSystem::StartRoutine([]() -> engine::Routine { co_return; }()).IsRunning());
  EXPECT_THAT(log.Messages(engine::LogLevel::Error),
              ElementsAre("KSystem.StartRoutine: no live KSystem instance"));
}

TEST_F(KSystemTest, EventsRunInSubscriptionOrderAndAThrowingSubscriberDoesNotStopTheOthers) {
  engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  std::vector<std::string> calls;
  KSystem::OnUpdate().Add([&] { calls.push_back("update 1"); });
  KSystem::OnUpdate().Add([] { throw std::runtime_error("bad subscriber"); });
  KSystem::OnUpdate().Add([&] { calls.push_back("update 2"); });
  KSystem::OnLateUpdate().Add([&] { calls.push_back("late"); });
  KSystem::OnFixedUpdate().Add([&] { calls.push_back("fixed"); });
  // With the fixed step as long as the frame, the single step below contains one fixed pass.
  runtime.GetTime().SetFixedDeltaTime(1.0f / 60);
  runtime.Step(1.0f / 60);
  EXPECT_THAT(calls, ElementsAre("fixed", "update 1", "update 2", "late"));
  // The throw ends up as one log entry at exception level and does not leave the step.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Exception);
  EXPECT_EQ(log.Entries()[0].message, "bad subscriber");
}

TEST_F(KSystemTest, HostsRoutinesForCodeWithoutAnObject) {
  engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  int steps = 0;
  // The counter comes in as a parameter because a coroutine keeps its parameters in its own frame,
  // while captures would stay in the lambda object. It is a reference, so steps has to outlive the
  // routine.
  auto routine = [](int& counter) -> engine::Routine {
    ++counter;
    co_await engine::WaitForNextFrame();
    ++counter;
  };
  StepFrames(1);
  engine::RoutineHandle handle = KSystem::StartRoutine(routine(steps));
  // The routine runs up to its first co_await inside StartRoutine, before another frame is
  // stepped.
  EXPECT_EQ(steps, 1);
  // Stopped while it waits for the next frame. Without this, the first of the two frames below
  // would raise the count to 2.
  KSystem::StopRoutine(handle);
  StepFrames(2);
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace vn::corelib

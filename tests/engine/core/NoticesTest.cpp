/*
 * Checks which components hear of background, return and quit, and in what order, through the
 * lines that TraceProbe components write to one shared trace. The fixture sets up an enabled, a
 * disabled and an inactive probe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/RuntimeTest.h"
#include "tests/support/TraceProbe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::TraceProbe;

class Notices : public testing::RuntimeTest {
 protected:
  Notices() {
    GameObject::Create("on").AddComponent<TraceProbe>(trace, "on");
    GameObject::Create("disabled").AddComponent<TraceProbe>(trace, "disabled").SetEnabled(false);
    GameObject& inactive = GameObject::Create("inactive");
    inactive.AddComponent<TraceProbe>(trace, "inactive");
    inactive.SetActive(false);
    // Drops what the setup itself recorded, so each test sees just the calls it causes.
    trace.clear();
  }

  std::vector<std::string> trace;
};

TEST_F(Notices, BackgroundAndReturnReachActiveObjectsEnabledOrNotInTheirOrder) {
  runtime.SendToBackground();
  EXPECT_THAT(trace, ElementsAre("on.Focus(false)", "disabled.Focus(false)", "on.Pause(true)",
                                 "disabled.Pause(true)"));
  trace.clear();
  runtime.ReturnFromBackground();
  EXPECT_THAT(trace, ElementsAre("on.Pause(false)", "disabled.Pause(false)", "on.Focus(true)",
                                 "disabled.Focus(true)"));
}

TEST_F(Notices, QuitNotifiesThenDestroysEverything) {
  GameObject& kept = GameObject::Create("kept");
  kept.AddComponent<TraceProbe>(trace, "kept");
  runtime.KeepAcrossLoads(kept);
  trace.clear();
  runtime.Quit();
  // The passes do not mix: Quit goes to active objects, then OnDisable to the enabled ones, then
  // OnDestroy to all four, including the inactive one and the one kept across loads.
  EXPECT_THAT(trace,
              ElementsAre("on.Quit", "disabled.Quit", "kept.Quit", "on.OnDisable", "kept.OnDisable",
                          "on.OnDestroy", "disabled.OnDestroy", "inactive.OnDestroy", "kept.OnDestroy"));
  EXPECT_TRUE(runtime.AllObjects().empty());
}

}  // namespace
}  // namespace engine

/*
 * Checks when a timeline starts, ends and raises Stopped, by noting the frame of each raise. It
 * lasts 1 s and a step 0.25 s, so a full run takes four frames. The fixture leaves the object
 * inactive, and each test starts the run by activating it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "packages/timeline/TimelinePlayer.h"
#include "tests/support/RuntimeTest.h"

namespace timeline {
namespace {

using engine::GameObject;

class TimelinePlayerTest : public engine::testing::RuntimeTest {
 protected:
  TimelinePlayerTest() {
    object.SetActive(false);
    player.SetDuration(1.0f);
    player.Stopped += [this](TimelinePlayer& stopped) {
      EXPECT_EQ(&stopped, &player);
      stops.push_back(runtime.GetTime().FrameCount());
    };
  }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(0.25f);
  }

  GameObject& object = GameObject::Create("TimeLineFill");
  TimelinePlayer& player = object.AddComponent<TimelinePlayer>();
  std::vector<int64_t> stops;  // the frame of each Stopped
};

TEST_F(TimelinePlayerTest, PlaysWhenItsObjectActivatesAndRaisesStoppedAtItsEnd) {
  EXPECT_FALSE(player.IsPlaying());
  object.SetActive(true);
  EXPECT_TRUE(player.IsPlaying());

  Step(4);  // four updates of 0.25 s: the last reaches the end
  EXPECT_EQ(stops, (std::vector<int64_t>{4}));
  EXPECT_FALSE(player.IsPlaying());
  Step(4);
  EXPECT_EQ(stops.size(), 1u);
}

TEST_F(TimelinePlayerTest, StopRaisesStoppedOnlyWhilePlaying) {
  object.SetActive(true);
  Step(2);

  player.Stop();
  // The timeline is already stopped, so this call adds no second entry.
  player.Stop();

  EXPECT_EQ(stops, (std::vector<int64_t>{2}));
  EXPECT_EQ(player.Time(), 0.0f);
}

TEST_F(TimelinePlayerTest, AHandlerCanReplayAndDeactivationStopsWithTheObjectInactive) {
  int replays = 2;
  std::vector<bool> activeAtStop;
  player.Stopped += [&](TimelinePlayer& stopped) {
    activeAtStop.push_back(stopped.GetGameObject().ActiveInHierarchy());
    // With replays at 2, the first two stops start a new run from inside the event; the later ones
    // find the count at zero or below.
    if (replays-- > 0) stopped.Play();
  };
  object.SetActive(true);

  Step(12);  // three full runs: two replays, then it stays stopped
  EXPECT_EQ(stops, (std::vector<int64_t>{4, 8, 12}));

  // Starts a run for the deactivation to stop. That stop is the one recorded with the object
  // already inactive, and the Play after it is ignored.
  player.Play();
  object.SetActive(false);
  player.Play();

  EXPECT_EQ(activeAtStop, (std::vector<bool>{true, true, true, false}));
  EXPECT_FALSE(player.IsPlaying()) << "an inactive timeline does not play";
}

}  // namespace
}  // namespace timeline

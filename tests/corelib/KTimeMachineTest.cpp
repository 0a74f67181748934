/*
 * Exercises a timeline that calls its nodes when a clock, moved forward by frames, reaches their
 * times. Most of the behaviour sits in a table: a case gives node times, a script that plays,
 * pauses, stops or seeks, and the expected firings and final clock. The separate tests cover
 * changes made while the timeline runs: nodes added behind the clock, callbacks that throw or
 * clear it, and destruction during play.
 */
#include "CoreLib/Runtime/System/KTimeMachine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/corelib/FramePumpTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Frames of 0.1 s (the default frame is 1/60 s; 0.1 keeps the times readable).
class KTimeMachineTest : public testing::FramePumpTest {
 protected:
  // A count of 0 steps nothing, which the first table case uses to look at the timeline straight
  // after Play.
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) runtime.Step(0.1f);
  }
  engine::Action<> Record(std::string name) {
    // The name is copied into the callback, because the argument is gone by the time the node
    // fires.
    return [this, name] { fired.push_back(name); };
  }

  KTimeMachine timeline;
  std::vector<std::string> fired;
};

// A node reports its index in nodes, so expected lists indices in firing order: {"1", "0"} means
// that the node added second fired first. clock is the timeline's time after the script.
struct Case {
  const char* name;
  std::vector<float> nodes;
  std::function<void(KTimeMachine&, std::function<void(int)>)> script;  // gets a frame stepper
  std::vector<std::string> expected;
  float clock;
};

TEST_F(KTimeMachineTest, EdgeCases) {
  // Some clocks traced: with the pause, two frames reach 0.2, five paused frames add nothing and
  // one more gives 0.3. The seek past the end starts at 5 and two frames give 5.2. The seek back
  // goes from 0.3 to 0.15, and the next frame ends at 0.25, so the node at 0.2 fires again and the
  // one at 0.1 does not.
  const std::vector<Case> cases = {
      {"node at 0 fires on the first update, not in Play",
       {0},
       [](KTimeMachine& t, auto frame) {
         t.Play();
         frame(0);
       },
       {},
       0},
      {"node at 0 after one update",
       {0},
       [](KTimeMachine& t, auto frame) { t.Play(), frame(1); },
       {"0"},
       0.1f},
      {"two nodes within one frame fire together, earlier first",
       {0.15f, 0.12f},
       [](KTimeMachine& t, auto frame) { t.Play(), frame(2); },
       {"1", "0"},
       0.2f},
      {"after the last node the clock keeps running",
       {0.1f},
       [](KTimeMachine& t, auto frame) { t.Play(), frame(5); },
       {"0"},
       0.5f},
      {"stop then play fires everything again",
       {0.1f, 0.2f},
       [](KTimeMachine& t, auto frame) { t.Play(), frame(2), t.Stop(), t.Play(), frame(2); },
       {"0", "1", "0", "1"},
       0.2f},
      {"pause keeps clock and nodes",
       {0.3f},
       [](KTimeMachine& t, auto frame) { t.Play(), frame(2), t.Pause(), frame(5), t.Play(), frame(1); },
       {"0"},
       0.3f},
      {"seek before the first node",
       {0.5f, 0.6f},
       [](KTimeMachine& t, auto frame) { t.Seek(0.3f), t.Play(), frame(2); },
       {"0"},
       0.5f},
      {"seek past the last node leaves nothing; seek fires nothing",
       {0.1f, 0.2f},
       [](KTimeMachine& t, auto frame) { t.Seek(5), t.Play(), frame(2); },
       {},
       5.2f},
      {"seek back replays the later nodes",
       {0.1f, 0.2f},
       [](KTimeMachine& t, auto frame) { t.Play(), frame(3), t.Seek(0.15f), frame(1); },
       {"0", "1", "1"},
       0.25f},
      {"an empty timeline does not move",
       {},
       [](KTimeMachine& t, auto frame) { t.Play(), frame(3), t.Seek(2); },
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KTimeMachine t;
    std::vector<std::string> got;
    for (size_t i = 0; i < c.nodes.size(); ++i) {
      // The index is copied, since the loop variable has changed by the time the node fires. got
      // is held by reference, and no frame runs between its end and that of the timeline.
      t.Add(c.nodes[i], engine::Action<>([&got, i] { got.push_back(std::to_string(i)); }));
    }
    c.script(t, [this](int n) { Frame(n); });
    EXPECT_THAT(got, ElementsAreArray(c.expected));
    // The clock is a sum of float steps, so it is compared with a tolerance.
    EXPECT_NEAR(t.currentTime(), c.clock, 1e-4f);
  }
}

TEST_F(KTimeMachineTest, ANodeAddedIntoThePastFiresNextOnlyWhenNoFiredNodeIsLater) {
  timeline.Add(0.1f, Record("a"));
  timeline.Add(0.3f, Record("b"));
  timeline.Add(0.9f, Record("c"));
  timeline.Play();
  Frame(1);  // a fired at 0.1
  // Its time equals that of the node that has just fired, and it is placed behind that node. It
  // therefore still lies ahead and fires on the next frame.
  timeline.Add(0.1f, Record("late but after every fired node"));
  EXPECT_THAT(
      Warnings(),
      ElementsAre("Adding a node into the past (triggerTime < _currentTime) - it might never be triggered!"));
  Frame(2);  // 0.3: the new node, then b
  EXPECT_THAT(fired, ElementsAre("a", "late but after every fired node", "b"));
  // This one is placed in front of nodes that have already fired. The check below shows that the
  // insertion neither repeats b nor loses c.
  timeline.Add(0.05f, Record("before fired nodes"));
  Frame(7);  // to 1.0: c once, the past node never, nothing twice
  EXPECT_THAT(fired, ElementsAre("a", "late but after every fired node", "b", "c"));
}

TEST_F(KTimeMachineTest, CallbacksThatThrowOrClearTheTimeline) {
  // The throw is logged as a warning, and the next node, due at the same time, still fires.
  timeline.Add(0.1f, [] { throw std::runtime_error("node broke"); });
  timeline.Add(0.1f, Record("after the throw"));
  // Clears the timeline from inside its own run. The next node is due in the same frame and must
  // not fire, and the one at 1 s is dropped as well.
  timeline.Add(0.2f, [this] { timeline.StopAndClear(); });
  timeline.Add(0.2f, Record("never: cleared"));
  timeline.Add(1, engine::Action<int, std::string>([this](int n, std::string s) {
                 fired.push_back(s + std::to_string(n));
               }),
               7, std::string("args "));
  timeline.Play();
  Frame(3);
  EXPECT_THAT(fired, ElementsAre("after the throw"));
  EXPECT_THAT(Warnings(), ElementsAre("node broke"));
  EXPECT_FALSE(timeline.IsPlaying());
  EXPECT_EQ(timeline.NodeCount(), 0u);

  // The cleared timeline can be filled and played again, and its clock is back at zero: a node at
  // 0.1 fires after one frame. The values given to Add are passed to the callback in order, which
  // makes "args 7".
  timeline.Add(0.1f, engine::Action<int, std::string>([this](int n, std::string s) {
                 fired.push_back(s + std::to_string(n));
               }),
               7, std::string("args "));
  timeline.Play();
  Frame(1);
  EXPECT_EQ(fired.back(), "args 7");
}

TEST_F(KTimeMachineTest, ADestroyedPlayingTimelineLeavesTheQueue) {
  {
    auto doomed = std::make_unique<KTimeMachine>();
    doomed->Add(0.5f, Record("never"));
    doomed->Play();
    Frame(1);
  }
  // The timeline was destroyed at 0.1 s while still playing. Ten more frames would have carried it
  // well past its node at 0.5.
  Frame(10);
  EXPECT_THAT(fired, IsEmpty());
}

}  // namespace
}  // namespace vn::corelib

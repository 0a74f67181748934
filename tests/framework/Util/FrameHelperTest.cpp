/*
 * Feeds frames of chosen length to the static FrameHelper and checks its average, minimum and
 * maximum frame rates, its change events and the on-screen readout. Init sets the window of the
 * average, and until that many frames have passed the average is not valid. The fixture's listener
 * records each announced average, so the size of the list shows when a change was large enough to
 * report.
 */
#include "framework/Util/FrameHelper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Gui.h"
#include "engine/world/camera/Screen.h"
#include "tests/support/RuntimeTest.h"

namespace {

using Velmorant::Util::FrameHelper;

class FrameHelperTest : public engine::testing::RuntimeTest {
 protected:
  std::vector<float> events;
  void Listen() {
    FrameHelper::AddOnChangeFrameListener(
        engine::Action<float>([this](float avg) { events.push_back(avg); }));
  }
};

TEST_F(FrameHelperTest, AverageWindowFillsAtFrame30ThenAnnouncesWholeSteps) {
  FrameHelper::Init(true, 30);
  Listen();
  // Starts at the largest float so that the first frame, whatever its rate, becomes the minimum.
  EXPECT_EQ(FrameHelper::MinFPS(), std::numeric_limits<float>::max());
  for (int i = 0; i < 29; ++i) runtime.Step(0.02f);
  EXPECT_FALSE(FrameHelper::ValidAvgFPS());
  EXPECT_NEAR(FrameHelper::MinFPS(), 50.0f, 1e-3f);
  runtime.Step(0.02f);  // frame 30 fills the window
  EXPECT_TRUE(FrameHelper::ValidAvgFPS());
  // Filling the window resets both extremes, to 300 and 0, so the frames of the warm-up no longer
  // count. The next frame, at 100 fps, then sets both.
  EXPECT_EQ(FrameHelper::MinFPS(), 300.0f);
  EXPECT_EQ(FrameHelper::MaxFPS(), 0.0f);
  EXPECT_NEAR(FrameHelper::AvgFPS(), 50.0f, 1e-3f);
  EXPECT_NEAR(FrameHelper::OldAvgFPS(), 50.0f, 1e-3f);
  EXPECT_TRUE(events.empty());

  runtime.Step(0.01f);  // 100 fps replaces one 50: the average moves by 5/3
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NEAR(events[0], 50.0f + 50.0f / 30.0f, 1e-3f);
  EXPECT_NEAR(FrameHelper::MinFPS(), 100.0f, 1e-3f);
  EXPECT_NEAR(FrameHelper::MaxFPS(), 100.0f, 1e-3f);
  runtime.Step(0.0196f);  // 51.02 fps: the average moves by about 0.03, no event
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(FrameHelper::Comp()->GetGameObject().Name(), "[FrameHelper]");
}

TEST_F(FrameHelperTest, WithoutAWindowNoAverageAndABlackReadout) {
  FrameHelper::Init(true, 0);
  Listen();
  FrameHelper::SetVisible(true);
  // With a window of 0 no number of frames makes the average valid, so the first label shows the
  // plain rate without the AVG mark.
  StepFrames(40);
  EXPECT_FALSE(FrameHelper::Comp()->UsesAverage());
  EXPECT_FALSE(FrameHelper::ValidAvgFPS());
  EXPECT_TRUE(events.empty());
  const auto& labels = engine::ui::Gui::Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].text, "60 FPS");
  EXPECT_EQ(labels[0].color, engine::ui::Color::Black());
  EXPECT_EQ(labels[1].text, "60 FPS (MIN)");
  EXPECT_EQ(labels[2].text, "60 FPS (MAX)");
  EXPECT_EQ(labels[0].fontSize, 30);
}

TEST_F(FrameHelperTest, ReadoutSitsBelowTheSafeAreaTop) {
  engine::Screen::SetResolution(1000, 2000);
  // A window of two frames: the first step below draws nothing, the second fills the window, and
  // the label shows the average with one decimal.
  FrameHelper::Init(true, 2);
  runtime.Step(1.0f / 59.94f);
  EXPECT_TRUE(engine::ui::Gui::Labels().empty());  // hidden by default
  FrameHelper::SetVisible(true);
  runtime.Step(1.0f / 59.94f);
  auto labels = engine::ui::Gui::Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[0].text, "59.9 FPS (AVG)");
  EXPECT_EQ(labels[0].rect, (engine::Rect{15.0f, 15.0f, 100.0f, 40.0f}));
  // Rows are 45 apart, a label height of 40 plus a gap of 5.
  EXPECT_FLOAT_EQ(labels[1].rect.y, 15.0f + 45.0f);
  EXPECT_FLOAT_EQ(labels[2].rect.y, 15.0f + 90.0f);

  // The area starts at 100 and is 1800 high, which leaves 2000 - 100 - 1800 = 100 free at either
  // end. The readout moves down by that inset, from 15 to 115.
  engine::Screen::SetSafeArea({0.0f, 100.0f, 1000.0f, 1800.0f});  // 100 px inset at the top
  runtime.Step(1.0f / 59.94f);
  labels = engine::ui::Gui::Labels();
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_FLOAT_EQ(labels[0].rect.y, 115.0f);
  EXPECT_FLOAT_EQ(labels[2].rect.y, 115.0f + 90.0f);
}

}  // namespace

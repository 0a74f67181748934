/*
 * Checks the rescaling of textures: the pixels it gives, how the target rows are split among
 * workers, and what is logged or refused. Tests that rescale install a processor count first,
 * since the number of workers follows from it, then change a small texture in place and read its
 * pixels back. The log tells which path ran: a begin and an end message for several workers,
 * nothing for a single one on the calling thread. Ramp gives every pixel of these small textures
 * its own colour, so a result shows which source pixel it came from.
 */
#include "framework/Util/TextureScaleUtil.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/world/render/Texture2D.h"
#include "framework/Core/AppPorts.h"
#include "sdk/device/IDeviceInformation.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Texture2D;
using engine::ui::Color;
using Velmorant::Util::TextureScaleUtil;
using Slice = TextureScaleUtil::ThreadData;

// Answers the device query with a chosen processor count, so the slicing does not depend on the
// machine that runs the tests.
class FixedProcessors : public sdk::IDeviceInformation {
 public:
  explicit FixedProcessors(int32_t count) : _count(count) {}
  sdk::DeviceInfo Read() const override { return {"test", "test", "test", _count}; }

 private:
  int32_t _count;
};

class TextureScaleUtilTest : public engine::testing::RuntimeTest {
 protected:
  // Takes effect for the next ChangeScale; a test may call it again to compare two counts.
  void UseProcessors(int32_t count) {
    Velmorant::Core::AppPorts::Install(std::make_shared<FixedProcessors>(count));
  }
  // A texture whose pixel (x, y) has red x / 255 and green y / 255.
  static Texture2D Ramp(int32_t w, int32_t h) {
    Texture2D t(w, h);
    std::vector<Color> px;
    // Row by row with x running fastest, the same order that At relies on when it reads index y *
    // width + x.
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) px.push_back({x / 255.0f, y / 255.0f, 0.0f, 1.0f});
    t.SetPixels(px);
    return t;
  }
  static Color At(const Texture2D& t, int32_t x, int32_t y) {
    return t.GetPixels()[static_cast<size_t>(y * t.Width() + x)];
  }
};

TEST_F(TextureScaleUtilTest, NearestPixelTakesEveryOtherPixel) {
  UseProcessors(4);
  Texture2D t = Ramp(4, 4);
  TextureScaleUtil::ChangeScale(&t, 2, 2, false);
  ASSERT_EQ(t.Width(), 2);
  ASSERT_EQ(t.Height(), 2);
  // Going from 4 to 2 the ratio is 2, so target (1, 1) must equal source (2, 2) exactly, with no
  // blending.
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 2; ++x) EXPECT_EQ(At(t, x, y), At(Ramp(4, 4), 2 * x, 2 * y)) << x << "," << y;
  EXPECT_EQ(t.ApplyCount(), 1);
}

TEST_F(TextureScaleUtilTest, SlicesFollowTheProcessorCount) {
  // Ten rows over four processors give 10 / 4 = 2 rows a slice, and the last slice takes the
  // remainder, rows 6 to 9. The end of a slice is exclusive. With fewer rows than processors there
  // are no empty slices: one row gives one slice.
  EXPECT_EQ(TextureScaleUtil::PlanSlices(10, 4), (std::vector<Slice>{{0, 2}, {2, 4}, {4, 6}, {6, 10}}));
  EXPECT_EQ(TextureScaleUtil::PlanSlices(1, 8), (std::vector<Slice>{{0, 1}}));
  EXPECT_EQ(TextureScaleUtil::PlanSlices(10, 1), (std::vector<Slice>{{0, 10}}));
}

TEST_F(TextureScaleUtilTest, ThreadedResultEqualsTheSingleThreadOne) {
  for (bool bilinear : {false, true}) {
    UseProcessors(1);
    // 17 by 13 to 9 by 10 has no whole ratio on either axis, and ten rows split unevenly over four
    // workers, so a mistake at a slice border would show as a differing pixel.
    Texture2D single = Ramp(17, 13);
    TextureScaleUtil::ChangeScale(&single, 9, 10, bilinear);
    EXPECT_TRUE(log.Entries().empty());  // one worker, on the calling thread, no logs
    UseProcessors(4);
    Texture2D threaded = Ramp(17, 13);
    TextureScaleUtil::ChangeScale(&threaded, 9, 10, bilinear);
    EXPECT_EQ(single.GetPixels(), threaded.GetPixels()) << bilinear;
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Scaleing Process Begin.", "Scaleing Process End."}));
    // The next round expects an empty log after its single-worker run, so the messages of this
    // round must go.
    log.Clear();
  }
}

TEST_F(TextureScaleUtilTest, HeightOneRunsOnTheCaller) {
  UseProcessors(8);
  Texture2D t = Ramp(4, 4);
  // Eight processors but one target row: there is only one slice, so no worker threads are used
  // and nothing is logged.
  TextureScaleUtil::ChangeScale(&t, 4, 1, true);
  EXPECT_EQ(t.Height(), 1);
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TextureScaleUtilTest, BilinearOnAOnePixelSourceRepeatsIt) {
  UseProcessors(2);
  Texture2D t(1, 1);
  t.SetPixels(std::vector<Color>{{0.2f, 0.4f, 0.6f, 1.0f}});
  TextureScaleUtil::ChangeScale(&t, 3, 3, true);
  // Equality with the first pixel alone would also hold for a blank result; the check of green
  // below shows that the source colour came through.
  for (const Color& c : t.GetPixels()) EXPECT_EQ(c, t.GetPixels()[0]);
  EXPECT_NEAR(t.GetPixels()[0].g, 0.4f, 0.01f);
  Texture2D row = Ramp(4, 1);  // one row high: the row above is the same row
  TextureScaleUtil::ChangeScale(&row, 7, 2, true);
  // One step of red is 1 / 255, about 0.0039, so a tolerance of 0.001 still tells source column 3
  // from column 2.
  EXPECT_NEAR(At(row, 6, 1).r, 3 / 255.0f, 1e-3f);
}

TEST_F(TextureScaleUtilTest, BadSizesAreRefusedWithoutAChange) {
  UseProcessors(2);
  struct Case {
    int32_t w, h;
    const char* error;
  } cases[] = {{0, 2, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."},
               {0, 0, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."},
               {2, 0, "[TextureScaleUtil.ChangeScale] height 가 정상적이지 않습니다."},
               {-3, 2, "[TextureScaleUtil.ChangeScale] width 가 정상적이지 않습니다."}};
  for (const Case& c : cases) {
    log.Clear();
    Texture2D t = Ramp(4, 4);
    TextureScaleUtil::ChangeScale(&t, c.w, c.h, false);
    EXPECT_EQ(t.Width(), 4);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{c.error}));
  }
  log.Clear();
  TextureScaleUtil::ChangeScale(nullptr, 2, 2, false);
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{"[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다."}));
}

// Meant for a ThreadSanitizer run by hand: the threaded rescale repeated.
TEST_F(TextureScaleUtilTest, RepeatedThreadedRescales) {
  UseProcessors(4);
  for (int i = 0; i < 10; ++i) {
    Texture2D t = Ramp(64, 64);
    TextureScaleUtil::ChangeScale(&t, 32, 48, true);
    EXPECT_EQ(t.Height(), 48);
  }
}

}  // namespace

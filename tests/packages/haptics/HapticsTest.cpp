/*
 * Checks that each played preset is recorded in order, stamped with the game time and frame count
 * at the moment of the call.
 */
#include <gtest/gtest.h>

#include "packages/haptics/Haptics.h"
#include "tests/support/RuntimeTest.h"

namespace haptics {
namespace {

class HapticsTest : public engine::testing::RuntimeTest {};

TEST_F(HapticsTest, RecordsEachPresetWithItsTimeAndFrame) {
  Haptics& haptics = Haptics::Current();
  // At scale 2 a step of 0.25 s advances the clock by 0.5 s, so the stamps are 0.5 and 1.0.
  runtime.GetTime().SetTimeScale(2.0f);
  runtime.Step(0.25f);
  haptics.PlayPreset(HapticPreset::MediumImpact);
  runtime.Step(0.25f);
  haptics.PlayPreset(HapticPreset::LightImpact);

  ASSERT_EQ(haptics.Plays().size(), 2u);
  EXPECT_EQ(haptics.Plays()[0].preset, HapticPreset::MediumImpact);
  EXPECT_DOUBLE_EQ(haptics.Plays()[0].time, 0.5);
  EXPECT_EQ(haptics.Plays()[0].frame, 1);
  EXPECT_EQ(haptics.Plays()[1].preset, HapticPreset::LightImpact);
  EXPECT_DOUBLE_EQ(haptics.Plays()[1].time, 1.0);
  EXPECT_EQ(haptics.Plays()[1].frame, 2);
}

}  // namespace
}  // namespace haptics

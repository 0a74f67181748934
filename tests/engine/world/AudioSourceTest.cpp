#include "engine/world/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::RuntimeTest {
 protected:
  void StepSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) runtime.Step(0.1f);
  }

  std::shared_ptr<const AudioClip> coin = std::make_shared<AudioClip>(AudioClip{"Coin", 1.0f});
  GameObject& speaker = GameObject::Create("Speaker");
  AudioSource& source = speaker.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, NewSourceIsSilentWithDefaultSettings) {
  EXPECT_FALSE(source.Clip());
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
  EXPECT_FALSE(source.Loop());
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsStopsPausesAndEndsWithItsClip) {
  source.SetClip(coin);
  source.Play();
  StepSeconds(0.5f);
  source.Play();  // restarts
  EXPECT_FLOAT_EQ(source.Time(), 0.0f);
  EXPECT_EQ(source.PlayCount(), 2);

  source.Pause();
  StepSeconds(0.5f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(source.IsPaused());
  EXPECT_FLOAT_EQ(source.Time(), 0.0f);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  StepSeconds(1.2f);
  EXPECT_FALSE(source.IsPlaying());  // the clip ended

  source.Play();
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayCount(), 3);
}

TEST_F(AudioSourceTest, LoopsOnUnscaledTimeUntilTheClipIsCleared) {
  runtime.GetTime().SetTimeScale(0.0f);
  source.SetClip(coin);
  source.SetLoop(true);
  source.Play();
  StepSeconds(2.5f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
  source.SetClip(nullptr);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsOnDisable) {
  source.SetClip(coin);
  speaker.SetActive(false);
  source.Play();
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  speaker.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayCount(), 1);
}

}  // namespace
}  // namespace engine

/*
 * Checks the playback bookkeeping of an audio source, with a clip that is just a name and a
 * length. Play and its relatives change the state at once, and runtime steps then advance the
 * position, end the clip or start a delayed play. Playback runs on unscaled time, whereas the wait
 * before a delayed play runs on game time. PlayCount rises when a play really starts, so it tells
 * started plays from refused or cancelled ones.
 */
#include "engine/world/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/world/audio/AudioListener.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class AudioSourceTest : public testing::RuntimeTest {
 protected:
  void StepSeconds(float seconds) {
    // Rounds to the nearest number of 0.1 s frames, so that float error cannot drop one.
    for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) runtime.Step(0.1f);
  }

  // One second long, so the seconds stepped in a test equal the rounds of the clip.
  std::shared_ptr<const AudioClip> coin = std::make_shared<AudioClip>(AudioClip{"Coin", 1.0f});
  GameObject& speaker = GameObject::Create("Speaker");
  AudioSource& source = speaker.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, NewSourceIsSilentWithDefaultSettings) {
  EXPECT_FALSE(source.Clip());
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
  EXPECT_FALSE(source.Loop());
  // Without a clip nothing starts, and the play is not counted.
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
  // Half a second passed while paused, and the position did not move.
  EXPECT_FLOAT_EQ(source.Time(), 0.0f);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  // The clip resumes from 0, so 1.2 s take it past its end at 1 s.
  StepSeconds(1.2f);
  EXPECT_FALSE(source.IsPlaying());  // the clip ended

  source.Play();
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.PlayCount(), 3);
}

TEST_F(AudioSourceTest, LoopsOnUnscaledTimeUntilTheClipIsCleared) {
  // Game time stands still here, so any progress must come from unscaled time.
  runtime.GetTime().SetTimeScale(0.0f);
  source.SetClip(coin);
  source.SetLoop(true);
  source.Play();
  StepSeconds(2.5f);
  EXPECT_TRUE(source.IsPlaying());
  // 2.5 s in a loop of 1 s leave two full rounds and 0.5 s.
  EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
  source.SetClip(nullptr);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlaysOnEnableAndStopsOnDisable) {
  source.SetClip(coin);
  speaker.SetActive(false);
  // Refused with a warning, because the object is inactive.
  source.Play();
  EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 1u);
  speaker.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  source.SetEnabled(false);
  EXPECT_FALSE(source.IsPlaying());
  // The one play is the one started by activation; the refused call was not counted.
  EXPECT_EQ(source.PlayCount(), 1);
}

TEST_F(AudioSourceTest, ADelayedPlayStartsOnTheFirstFrameAtOrAfterItsDelayOfGameTime) {
  // Steps of 0.125 s and their halves are exact in binary, so the frame on which the delay ends
  // does not depend on rounding.
  runtime.Step(0.125f);  // the source has started
  runtime.GetTime().SetTimeScale(0.5f);
  source.SetClip(coin);
  // At half speed each step gives 0.0625 s of game time, so 0.25 s take four steps: called at
  // frame 1, started at frame 5.
  source.PlayDelayed(0.25f);
  EXPECT_TRUE(source.IsPlaying()) << "a waiting play holds the source";
  EXPECT_EQ(source.PlayCount(), 0);
  std::vector<int64_t> startFrames;
  for (int i = 0; i < 8; ++i) {
    const int32_t before = source.PlayCount();
    runtime.Step(0.125f);  // 0.0625 s of game time each
    if (source.PlayCount() > before) startFrames.push_back(runtime.GetTime().FrameCount());
    // The position must stay at 0 for as long as the play is waiting.
    if (source.PlayCount() == 0) {
      EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    }
  }
  EXPECT_EQ(startFrames, std::vector<int64_t>{5}) << "0.25 s of game time after the call at frame 1";

  source.PlayDelayed(0.0f);  // no delay: at once
  EXPECT_EQ(source.PlayCount(), 2);
  source.Stop();
  source.PlayDelayed(1.0f);
  source.Stop();
  // Gives 1.5 s of game time, more than the cancelled delay of 1 s.
  StepSeconds(3.0f);
  EXPECT_EQ(source.PlayCount(), 2) << "a stopped delayed play never starts";
}

TEST_F(AudioSourceTest, RecordsItsSettingsAndAMutedSourceStillAdvances) {
  EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
  EXPECT_EQ(source.Priority(), 128);
  EXPECT_FLOAT_EQ(source.DopplerLevel(), 1.0f);
  EXPECT_EQ(source.RolloffMode(), AudioRolloffMode::Logarithmic);
  EXPECT_FLOAT_EQ(source.MinDistance(), 1.0f);
  EXPECT_FLOAT_EQ(source.MaxDistance(), 500.0f);
  source.SetPriority(300);
  source.SetSpatialBlend(-1.0f);
  // Out-of-range settings are clamped: 300 becomes 256, and a blend of -1 becomes 0.
  EXPECT_EQ(source.Priority(), 256);
  EXPECT_FLOAT_EQ(source.SpatialBlend(), 0.0f);

  runtime.Step(0.1f);
  source.SetClip(coin);
  source.SetMute(true);
  source.SetPitch(2.0f);
  source.Play();
  StepSeconds(0.5f);
  EXPECT_TRUE(source.Mute());
  // The position moves by the plain step time even at pitch 2: 0.5 s stepped gives 0.5, not 1.
  EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
  StepSeconds(0.6f);
  EXPECT_FALSE(source.IsPlaying()) << "a muted clip ends as any other";
}

TEST_F(AudioSourceTest, ALoopingSourceNeverStopsByItself) {
  runtime.Step(0.1f);
  source.SetClip(coin);
  source.SetLoop(true);
  source.Play();
  // 600 steps of 0.1 s make about 60 rounds. Checking after each step also catches a stop that
  // lasts only one frame where the loop wraps.
  for (int i = 0; i < 600; ++i) {
    runtime.Step(0.1f);
    ASSERT_TRUE(source.IsPlaying()) << "after " << i + 1 << " frames";
  }
}

TEST(AudioClipTest, UnloadThenLoadTogglesTheDataState) {
  // The clip is const, yet its load state can change, so loading works through the pointers to
  // const clips that sources take.
  const AudioClip clip{"Coin", 1.0f};
  EXPECT_EQ(clip.LoadState(), AudioDataLoadState::Unloaded);
  EXPECT_TRUE(clip.LoadAudioData());
  EXPECT_EQ(clip.LoadState(), AudioDataLoadState::Loaded);
  EXPECT_TRUE(clip.UnloadAudioData());
  EXPECT_EQ(clip.LoadState(), AudioDataLoadState::Unloaded);
  EXPECT_TRUE(clip.LoadAudioData());
  EXPECT_EQ(clip.LoadState(), AudioDataLoadState::Loaded);
}

TEST_F(AudioSourceTest, TheListenerIsWhereItsObjectIs) {
  GameObject& ear = GameObject::Create("Listener");
  AudioListener& listener = ear.AddComponent<AudioListener>();
  listener.SetPosition({1, 2, 3});
  // The listener keeps no position of its own: setting it moves the object, and moving the object
  // shows in it.
  EXPECT_EQ(ear.GetTransform().Position(), (Vector3{1, 2, 3}));
  ear.GetTransform().SetPosition({4, 5, 6});
  EXPECT_EQ(listener.Position(), (Vector3{4, 5, 6}));
}

}  // namespace
}  // namespace engine

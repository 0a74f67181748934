/*
 * Checks the sound effect player, the command registry it is reached through, and the music player
 * with its cross-fade. Effects go round a ring of audio sources held by child objects, and the
 * tests find out which source played by comparing play counts. Music alternates between two
 * sources, and its tests step frames to look at volumes in the middle of a fade. Both fixtures set
 * a player's fields while its object is inactive, because activation is what starts it up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KApi.h"
#include "CoreLib/Runtime/System/KMusicPlayer.h"
#include "CoreLib/Runtime/System/KSoundFX.h"
#include "engine/core/GameObject.h"
#include "tests/support/RuntimeTest.h"

namespace vn::corelib {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using Clip = std::shared_ptr<const engine::AudioClip>;

// Makes a new clip on each call, so two clips with one name are different objects. The tests
// compare clips by pointer and provoke name clashes this way.
Clip MakeClip(std::string name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{std::move(name), 1.0f});
}

class KSoundFXTest : public engine::testing::RuntimeTest {
 protected:
  // A player made with its editor fields set before its creation hook.
  KSoundFX& MakePlayer(int32_t maxSFX, std::vector<Clip> clips, const std::string& name = "Sound") {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    KSoundFX& player = object.AddComponent<KSoundFX>();
    player.SetMaxSFX(maxSFX);
    player.SetClips(std::move(clips));
    object.SetActive(true);
    return player;
  }

  // Collects the sources in child order, so index 0 is "SFX_1". A player that never built its ring
  // has no children and gives an empty list.
  std::vector<engine::AudioSource*> Ring(const KSoundFX& player) {
    std::vector<engine::AudioSource*> ring;
    const engine::Transform& transform = player.GetTransform();
    for (size_t i = 0; i < transform.ChildCount(); ++i)
      ring.push_back(transform.GetChild(i).GetGameObject().GetComponent<engine::AudioSource>());
    return ring;
  }

  // Plays the clip and names the source that started it, or "none".
  std::string PlayOn(const KSoundFX& player, const std::string& clip, float volume = 1) {
    // Play is static and reports nothing here, so the source is found by the count that changed. A
    // count also shows a replay of the same clip on the same source, which comparing clips would
    // miss. The player passed in only selects the ring to watch; it does not choose who plays.
    std::vector<int32_t> before;
    for (engine::AudioSource* source : Ring(player)) before.push_back(source->PlayCount());
    KSoundFX::Play(clip, volume);
    const auto ring = Ring(player);
    for (size_t i = 0; i < ring.size(); ++i) {
      if (ring[i]->PlayCount() != before[i]) return ring[i]->Name() + ":" + ring[i]->Clip()->name;
    }
    return "none";
  }

  Clip coin = MakeClip("S_Coin");
  Clip pop = MakeClip("S_Pop");
};

TEST_F(KSoundFXTest, EffectsTakeTheRingInTurnAndAnUnknownNameDoesNotAdvanceIt) {
  const KSoundFX& player = MakePlayer(5, {coin, pop});
  std::vector<std::string> played;
  // Six of the seven names are known, one more than the ring holds, so the last wraps round to
  // SFX_1. "S_Missing" sits between SFX_3 and SFX_4 and uses up no turn.
  for (const char* clip : {"S_Coin", "S_Pop", "S_Coin", "S_Missing", "S_Pop", "S_Coin", "S_Pop"})
    played.push_back(PlayOn(player, clip));
  EXPECT_THAT(played, ElementsAre("SFX_1:S_Coin", "SFX_2:S_Pop", "SFX_3:S_Coin", "none", "SFX_4:S_Pop",
                                  "SFX_5:S_Coin", "SFX_1:S_Pop"));
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), ElementsAre("Clip not found <S_Missing>"));

  // Stopping clears the clips but keeps the position: SFX_1 played last, so SFX_2 is next.
  KSoundFX::Stop();
  for (engine::AudioSource* source : Ring(player)) EXPECT_FALSE(source->Clip());
  EXPECT_EQ(PlayOn(player, "S_Coin", 0.25f), "SFX_2:S_Coin");  // after the last one used
  EXPECT_FLOAT_EQ(Ring(player)[1]->Volume(), 0.25f);
}

TEST_F(KSoundFXTest, ARingBelowOneSourceHasOne) {
  const KSoundFX& player = MakePlayer(0, {coin});
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), ElementsAre("maxSFX 0 is below 1: using 1"));
  EXPECT_EQ(PlayOn(player, "S_Coin"), "SFX_1:S_Coin");
  EXPECT_EQ(PlayOn(player, "S_Coin"), "SFX_1:S_Coin");
}

TEST_F(KSoundFXTest, TheCommandsPlayAndAddClips) {
  const KSoundFX& player = MakePlayer(5, {coin});
  // One call carries a new name and a taken one: the taken one is refused with a warning, and the
  // new one is still added.
  KApi::Execute("AddSFX", "clips", std::vector<Clip>{pop, MakeClip("S_Coin")});
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), ElementsAre("ClipName S_Coin existed!"));
  EXPECT_EQ(Ring(player)[0]->PlayCount(), 0);
  KApi::Execute("PlaySFX", "id", "S_Pop");
  EXPECT_EQ(Ring(player)[0]->Clip(), pop);
  EXPECT_FLOAT_EQ(Ring(player)[0]->Volume(), 1.0f);

  log.Clear();
  // A failing command does not throw out of Execute: the exception ends up as a warning that names
  // the command.
  KApi::Execute("PlaySFX");  // no "id"
  KApi::RegisterCommand("PlaySFX", KApi::Command([](const KApi::Arguments&) { return std::any(); }));
  ASSERT_EQ(log.Messages(engine::LogLevel::Warning).size(), 2u);
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning)[0],
              StartsWith("Exception when executing command PlaySFX \n "));
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning)[1], "CommandId PlaySFX registered before!");
}

TEST_F(KSoundFXTest, ALaterPlayerStaysInert) {
  const KSoundFX& first = MakePlayer(2, {coin});
  const KSoundFX& later = MakePlayer(2, {pop}, "Later");
  EXPECT_EQ(Ring(later).size(), 0u);
  EXPECT_EQ(PlayOn(first, "S_Pop"), "none");
  // A single warning also shows that the second player came up without logging one of its own.
  EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).size() == 1u);  // "Clip not found <S_Pop>"
}

TEST(KApiTest, CommandsRunWithNamedArgumentsAndMissingOnesWarnUnlessSilenced) {
  engine::Runtime runtime;
  // The sink is a local that goes away before the runtime does, so it has to be detached at the
  // end of the test.
  engine::CaptureLogSink log;
  runtime.GetLog().AddSink(log);
  KApi::RegisterCommand(
      "Sum", KApi::Command([](const KApi::Arguments& data) {
        return std::any(std::any_cast<int>(data.at("a")) + std::any_cast<int>(data.at("b")));
      }));
  EXPECT_EQ(KApi::ExecuteT<int>("Sum", "a", 2, "b", 3), 5);
  // The command runs and returns an int, so the typed result is empty. This mismatch logs nothing,
  // as the list of warnings below shows.
  EXPECT_EQ(KApi::ExecuteT<float>("Sum", "a", 2, "b", 3), std::nullopt);  // not a float
  // The repeated name stops the call before the command runs; otherwise the absent "b" would have
  // added an exception warning.
  EXPECT_EQ(KApi::ExecuteT<int>("Sum", "a", 2, "a", 3), std::nullopt);
  KApi::Execute("Missing");
  KApi::SetEnableLog(false);
  KApi::Execute("Missing");
  KApi::RemoveCommand("Sum");
  KApi::SetEnableLog(true);
  KApi::Execute("Sum");
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning),
              ElementsAre("KApi argument <a> given twice", "KApi command not found <Missing>",
                          "KApi command not found <Sum>"));
  runtime.GetLog().RemoveSink(log);
}

class KMusicPlayerTest : public engine::testing::RuntimeTest {
 protected:
  KMusicPlayer& MakePlayer(float transitionTime) {
    engine::GameObject& object = engine::GameObject::Create("Music");
    object.SetActive(false);
    KMusicPlayer& player = object.AddComponent<KMusicPlayer>();
    player.SetTransitionTime(transitionTime);
    object.SetActive(true);
    return player;
  }

  Clip town = MakeClip("Town");
  Clip store = MakeClip("Store");
};

TEST_F(KMusicPlayerTest, ACrossFadeIsHalfWayAtHalfTheTransitionAndEndsWithTheOldClipCleared) {
  KMusicPlayer& player = MakePlayer(2.0f);
  engine::AudioSource& first = *player.Sources()[0];
  engine::AudioSource& second = *player.Sources()[1];
  EXPECT_EQ(first.Name(), "music-1");
  player.Play(town);  // fades in on the second source
  StepFrames(120);
  ASSERT_EQ(second.Clip(), town);
  EXPECT_FLOAT_EQ(second.Volume(), 1.0f);

  player.Play(store);
  // The sources swap roles on each change of clip: town went to the second, so store goes to the
  // first. The outgoing source stops looping at once but keeps its clip until the fade is over.
  EXPECT_EQ(first.Clip(), store);
  EXPECT_TRUE(first.Loop());
  EXPECT_FALSE(second.Loop());
  StepFrames(59);
  // Each frame moves the volume from where it stands now, not from where the fade began, by the
  // share t of the way left. With rising at 0.9, a frame at t = 0.5 gives 0.9 + 0.5 * 0.1 = 0.95.
  // The expected values therefore need the volumes of the frame just before.
  const float rising = first.Volume(), fading = second.Volume();
  StepFrames(1);  // 1 s in: t = 0.5 of the remaining way
  EXPECT_NEAR(first.Volume(), rising + 0.5f * (1 - rising), 1e-4f);
  EXPECT_NEAR(second.Volume(), fading * 0.5f, 1e-4f);
  EXPECT_EQ(second.Clip(), town);
  // These 60 frames complete the 2 s, so t reaches 1 and both volumes land exactly on their ends.
  StepFrames(60);
  EXPECT_FLOAT_EQ(first.Volume(), 1.0f);
  EXPECT_FLOAT_EQ(second.Volume(), 0.0f);
  EXPECT_FALSE(second.Clip());
}

TEST_F(KMusicPlayerTest, WithoutATransitionTheSwitchIsImmediateAndTheSameOrAnEmptyClipChangesNothing) {
  KMusicPlayer& player = MakePlayer(0);
  player.Play(town);
  engine::AudioSource& second = *player.Sources()[1];
  EXPECT_FLOAT_EQ(second.Volume(), 1.0f);
  EXPECT_TRUE(second.IsPlaying());
  // Neither call may restart or replace the music, hence the play count of 1. Only the null clip
  // is worth a warning.
  player.Play(town);
  player.Play(nullptr);
  EXPECT_EQ(second.Clip(), town);
  EXPECT_EQ(second.PlayCount(), 1);
  EXPECT_THAT(log.Messages(engine::LogLevel::Warning), ElementsAre("Something wrong? clip is null????"));

  player.Pause();
  EXPECT_TRUE(second.IsPaused());
  player.Resume();
  EXPECT_TRUE(second.IsPlaying());
  player.ClearAndStop();
  EXPECT_FALSE(second.Clip());
  EXPECT_FLOAT_EQ(second.Volume(), 0.0f);
}

}  // namespace
}  // namespace vn::corelib

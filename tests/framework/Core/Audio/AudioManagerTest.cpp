/*
 * Drives the audio manager through its static calls, then reads back the scene objects it builds:
 * one music source, a pool of effect sources and a listener. A play hands back a record that names
 * its source, clip and finish time, and the tests step frames until that record should have ended.
 * The tests also read the manager's clip cache, the stored preferences and the log, which is how
 * refused or missing plays show up. A test that needs its own pool size or cache limits calls Init
 * before it looks at the instance.
 */
#include "framework/Core/Audio/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/text/Format.h"
#include "tests/engine/content/ContentFixture.h"

namespace {

using Velmorant::Core::Audio::AudioManager;
using Velmorant::Core::Audio::AudioPlayInfo;
using Velmorant::Core::Audio::CacheAudio;
using Velmorant::Core::Audio::PlayOption3D;
using Strings = std::vector<std::string>;

constexpr const char* kNeedMoreSources = "[AudioManager - GetSource] Need more SFX's Source !";

// Clips "sounds/short" (0.25 s), "sounds/long" (0.5 s) and "sounds/c00" to "sounds/c63" (1 s), on
// frames of 1/16 s.
class FrameworkAudioManagerTest : public engine::testing::ContentTest {
 protected:
  FrameworkAudioManagerTest() {
    Write("sounds/short.clip.json", R"({"name": "short", "length": 0.25})");
    Write("sounds/long.clip.json", R"({"name": "long", "length": 0.5})");
    // The padded format gives "c05" for 5. With 64 such clips a test can just reach the default
    // auto-clear condition of 64.
    for (int i = 0; i < 64; ++i) {
      const std::string name = engine::Format("c{0:00}", i);
      Write("sounds/" + name + ".clip.json", R"({"name": ")" + name + R"(", "length": 1})");
    }
  }

  void Frames(int count) {
    // A sixteenth of a second is exact in binary, so summed frames carry no rounding error: the
    // 0.25 s clip lasts 4 frames, the 0.5 s clip 8 and the 1 s clips 16.
    for (int i = 0; i < count; ++i) runtime.Step(1.0f / 16.0f);
  }

  // The path is relative to the manager's own transform and must exist. The lookup goes through
  // Instance(), so a test that wants other limits has to call Init first.
  engine::GameObject& Part(const std::string& path) {
    engine::Transform* found = AudioManager::Instance().GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetGameObject();
  }
  engine::AudioSource& Bgm() { return *Part("BGM").GetComponent<engine::AudioSource>(); }
  engine::AudioSource& Sfx(int index) {
    return *Part(engine::Format("SFXPool/SFX_{0:00}", index)).GetComponent<engine::AudioSource>();
  }
  // Gives an empty string when the source holds no clip.
  std::string BgmClip() { return Bgm().Clip() ? Bgm().Clip()->name : ""; }
};

TEST_F(FrameworkAudioManagerTest, TheFirstUseMakesAPersistentServiceWithDefaultLimits) {
  EXPECT_FALSE(AudioManager::IsPlayingBGM());
  AudioManager& manager = AudioManager::Instance();
  EXPECT_EQ(manager.Name(), "AudioManager");
  EXPECT_EQ(&manager.GetGameObject().GetScene(), &runtime.Scenes().PersistentScene());
  EXPECT_NE(Part("Listener").GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_EQ(Bgm().Priority(), 200);
  EXPECT_FLOAT_EQ(Bgm().SpatialBlend(), 0.0f);
  EXPECT_FALSE(Bgm().PlayOnAwake());
  EXPECT_EQ(Part("SFXPool").GetTransform().ChildCount(), 64u);
  EXPECT_FALSE(Sfx(0).PlayOnAwake());
  EXPECT_FALSE(Sfx(63).PlayOnAwake());
  EXPECT_EQ(manager.Cache().AutoClearCondition(), 64);
  EXPECT_EQ(manager.Cache().AutoClearTargetCount(), 32);

  // The instance exists by now, so this late Init must neither replace it nor add a second root
  // object to the persistent scene.
  AudioManager::Init(4, 5, 2);
  EXPECT_EQ(&AudioManager::Instance(), &manager) << "made once";
  EXPECT_EQ(runtime.Scenes().PersistentScene().RootCount(), 1u);
}

TEST(AudioCacheLimitsTest, TheLimitsHaveFloors) {
  struct Case {
    int32_t condition, target, wantCondition, wantTarget;
  };
  // Each limit is raised on its own, the condition to at least 16 and the target to at least 8. So
  // 5 and 2 become 16 and 8, while 20 and -1 keep the 20 and raise only the target.
  for (const Case& c : {Case{5, 2, 16, 8}, Case{64, 32, 64, 32}, Case{16, 8, 16, 8}, Case{20, -1, 20, 8}}) {
    const CacheAudio cache(c.condition, c.target);
    EXPECT_EQ(cache.AutoClearCondition(), c.wantCondition) << c.condition;
    EXPECT_EQ(cache.AutoClearTargetCount(), c.wantTarget) << c.target;
  }
}

TEST_F(FrameworkAudioManagerTest, InitWithSmallLimitsKeepsTheFloorsAndItsPoolSize) {
  // Only the cache limits have floors here: 5 and 2 become 16 and 8, but the pool really holds 4
  // sources, SFX_00 to SFX_03.
  AudioManager::Init(4, 5, 2);
  EXPECT_EQ(AudioManager::Instance().Cache().AutoClearCondition(), 16);
  EXPECT_EQ(AudioManager::Instance().Cache().AutoClearTargetCount(), 8);
  EXPECT_EQ(Part("SFXPool").GetTransform().ChildCount(), 4u);
  EXPECT_EQ(Part("SFXPool/SFX_03").Name(), "SFX_03");
}

TEST_F(FrameworkAudioManagerTest, StoredMutesApplyAtCreationAndWritesStoreAndApply) {
  // Written before Init, so the effect sources must pick the mute up as they are created.
  runtime.Preferences().SetInt(AudioManager::kMuteSFXKey, 1);
  EXPECT_TRUE(AudioManager::IsMuteSFX());
  EXPECT_FALSE(AudioManager::IsMuteBGM());
  AudioManager::Init(3, 16, 8);
  EXPECT_FALSE(Bgm().Mute());
  EXPECT_TRUE(Sfx(0).Mute());
  EXPECT_TRUE(Sfx(2).Mute());

  // Each setter has two effects to check: the stored preference becomes 1 or 0, and the sources
  // that already exist change at once.
  AudioManager::SetIsMuteBGM(true);
  AudioManager::SetIsMuteSFX(false);
  EXPECT_EQ(runtime.Preferences().GetInt(AudioManager::kMuteBGMKey), 1);
  EXPECT_EQ(runtime.Preferences().GetInt(AudioManager::kMuteSFXKey), 0);
  EXPECT_TRUE(Bgm().Mute());
  EXPECT_FALSE(Sfx(1).Mute());

  const AudioPlayInfo music = AudioManager::PlayBGM("sounds/long", 1.0f, 1.0f, true);
  Frames(4);
  EXPECT_TRUE(music.IsPlaying()) << "muted music still plays";
}

TEST_F(FrameworkAudioManagerTest, ThePlayingMusicIsNotRestartedWithoutForce) {
  const AudioPlayInfo first = AudioManager::PlayBGM("sounds/long", 0.5f, 1.0f, true);
  ASSERT_EQ(first.Source(), &Bgm());
  // Three frames put the clip at about 0.19 s of its 0.5 s. A restart would then show twice, as a
  // time of zero and as a second play count.
  Frames(3);
  const AudioPlayInfo again = AudioManager::PlayBGM("sounds/long", 0.8f, 1.5f, true);
  EXPECT_EQ(again.Source(), nullptr) << "nothing started";
  EXPECT_EQ(Bgm().PlayCount(), 1);
  EXPECT_GT(Bgm().Time(), 0.0f);
  EXPECT_FLOAT_EQ(Bgm().Volume(), 0.8f) << "the settings apply all the same";
  EXPECT_FLOAT_EQ(Bgm().Pitch(), 1.5f);

  // The last argument forces a restart of the clip that is already playing, so the count rises to
  // 2 and the time returns to zero.
  const AudioPlayInfo forced = AudioManager::PlayBGM("sounds/long", 1.0f, 1.0f, true, 0.0f, true);
  EXPECT_EQ(forced.Source(), &Bgm());
  EXPECT_EQ(Bgm().PlayCount(), 2);
  EXPECT_FLOAT_EQ(Bgm().Time(), 0.0f);

  const AudioPlayInfo other = AudioManager::PlayBGM("sounds/short");
  EXPECT_EQ(other.Source(), &Bgm());
  EXPECT_EQ(BgmClip(), "short");
  EXPECT_EQ(AudioManager::PlayBGM("sounds/none").Source(), nullptr);
  // A missing clip warns twice, once from the preload and once from the lookup. The list covers
  // the whole test, so the refused restart above logged nothing.
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning),
            (Strings{"[CacheAudio - OnPreloadAudio] Clip(sounds/none) is null !",
                     "[CacheAudio - GetClipInfo] Clip(sounds/none) is null !"}));
}

TEST_F(FrameworkAudioManagerTest, ALoopingMusicListWrapsAndAListWithoutLoopEndsAfterItsLastClip) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    Strings played;
    // The empty path and the unknown clip must be skipped without ending the list, which leaves
    // "short" and "long" to alternate.
    const AudioPlayInfo record =
        AudioManager::PlayBGMList({"sounds/short", "", "sounds/none", "sounds/long"}, 0.5f, 1.0f, loop);
    EXPECT_EQ(record.Source(), &Bgm());
    EXPECT_EQ(record.Clip()->name, "short") << "the first clip starts inside the call";
    // Both passes use the same music source, so its play count does not start at zero in the
    // second pass; only a change from this value marks a new start.
    int32_t starts = Bgm().PlayCount();
    played.push_back(BgmClip());
    for (int i = 0; i < 40; ++i) {  // 2.5 s
      Frames(1);
      if (Bgm().PlayCount() != starts) {
        starts = Bgm().PlayCount();
        played.push_back(BgmClip());
      }
    }
    if (loop) {
      // One round takes 0.25 + 0.5 = 0.75 s, or 12 frames. Starts fall on frames 0, 4, 12, 16, 24,
      // 28, 36 and 40, so the eighth comes on the very last frame and a single frame lost between
      // clips would drop it.
      EXPECT_EQ(played, (Strings{"short", "long", "short", "long", "short", "long", "short", "long"}));
      EXPECT_TRUE(AudioManager::IsPlayingBGM());
      EXPECT_FALSE(Bgm().Loop()) << "each clip plays once";
      AudioManager::StopBGMList();
      EXPECT_FALSE(AudioManager::IsPlayingBGM());
    } else {
      EXPECT_EQ(played, (Strings{"short", "long"}));
      EXPECT_FALSE(AudioManager::IsPlayingBGM());
    }
  }
}

TEST_F(FrameworkAudioManagerTest, AMusicListEndsWhenEveryClipMisses) {
  AudioManager::PlayBGMList({"sounds/short", "sounds/long"}, 1.0f, 1.0f, true);
  Part("BGM").SetActive(false);  // the music source can no longer play
  Frames(8);
  const size_t warnings = log.Messages(engine::LogLevel::Warning).size();
  // "long" misses; the wrap resets the count; "short" and "long" miss: a whole round of misses.
  EXPECT_EQ(warnings, 3u);
  // Were the list merely waiting, it would start a clip or warn again within these 16 frames.
  // Silence on both counts shows that it has ended for good.
  Part("BGM").SetActive(true);
  Frames(16);
  EXPECT_FALSE(AudioManager::IsPlayingBGM());
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), warnings);

  const AudioPlayInfo music = AudioManager::PlayBGM("sounds/long", 1.0f, 1.0f, true);
  EXPECT_TRUE(music.IsPlaying()) << "the music source works again once active";
}

TEST_F(FrameworkAudioManagerTest, StoppingAKeyStopsOnlyItsRecords) {
  // Both keys hold the same value on purpose: a key is told apart by its address, not by its
  // contents.
  const int keyA = 0;
  const int keyB = 0;
  const AudioPlayInfo a1 = AudioManager::PlaySFX(&keyA, "sounds/c00", 1.0f, 1.0f, true);
  const AudioPlayInfo a2 = AudioManager::PlaySFX(&keyA, "sounds/c01");
  const AudioPlayInfo b = AudioManager::PlaySFX(&keyB, "sounds/c02");
  const AudioPlayInfo unkeyed = AudioManager::PlaySFX("sounds/c03");
  ASSERT_TRUE(a1.IsPlaying() && a2.IsPlaying() && b.IsPlaying() && unkeyed.IsPlaying());

  AudioManager::StopAudio_TargetKey(&keyA);
  EXPECT_FALSE(a1.IsPlaying());
  EXPECT_FALSE(a2.IsPlaying());
  EXPECT_EQ(a1.Source()->Clip(), nullptr) << "a stopped record's source gives its clip back";
  EXPECT_TRUE(b.IsPlaying());
  EXPECT_TRUE(unkeyed.IsPlaying());
  // Stopping a key empties its list but leaves the entry in place, so Find still returns a list.
  // Plays without a key are filed under the manager's own key, checked next.
  EXPECT_TRUE(AudioManager::Instance().PlayList().Find(&keyA)->empty());
  ASSERT_NE(AudioManager::Instance().PlayList().Find(AudioManager::ManagerKey()), nullptr);

  AudioManager::StopAudio_All();
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_FALSE(unkeyed.IsPlaying());
}

TEST_F(FrameworkAudioManagerTest, TheListenerFollowsItsTargetAndStopsQuietlyWhenItGoes) {
  AudioManager::SetListener_Position({1, 2, 3});
  engine::AudioListener& listener = *Part("Listener").GetComponent<engine::AudioListener>();
  EXPECT_EQ(listener.Position(), (engine::Vector3{1, 2, 3}));

  AudioManager::SetListener_AutoPositioning(nullptr);
  EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), 1u) << "no target at the start";
  // Drops the expected warning, so that the empty log at the end speaks for everything after this
  // point.
  log.Clear();

  engine::GameObject& target = engine::GameObject::Create("Player");
  target.GetTransform().SetPosition({5, 0, 0});
  // The listener moves inside this call, before any frame is stepped; later moves of the target
  // are picked up frame by frame.
  AudioManager::SetListener_AutoPositioning(&target.GetTransform());
  EXPECT_EQ(listener.Position(), (engine::Vector3{5, 0, 0}));
  target.GetTransform().SetPosition({6, 0, 0});
  Frames(1);
  EXPECT_EQ(listener.Position(), (engine::Vector3{6, 0, 0}));

  // The listener stays at the target's last position, with no message. Moving it by hand and
  // stepping two more frames then shows that nothing pulls it back.
  engine::Object::Destroy(target);
  Frames(3);
  EXPECT_EQ(listener.Position(), (engine::Vector3{6, 0, 0}));
  AudioManager::SetListener_Position({0, 0, 0});
  Frames(2);
  EXPECT_EQ(listener.Position(), (engine::Vector3{0, 0, 0})) << "the follow has ended";
  EXPECT_TRUE(log.Messages().empty());
}

TEST_F(FrameworkAudioManagerTest, EffectsTakeTheNextFreeSourceAndWarnWhenAllAreBusy) {
  AudioManager::Init(2, 16, 8);
  const AudioPlayInfo first = AudioManager::PlaySFX("sounds/c00");
  // With its 0.5 s delay and 1 s clip this play holds its source for 1.5 s, so both sources of the
  // pool are taken even before it sounds.
  const AudioPlayInfo second = AudioManager::PlaySFX("sounds/c01", 1.0f, 1.0f, false, 0.5f);
  EXPECT_EQ(first.Source(), &Sfx(0));
  EXPECT_EQ(second.Source(), &Sfx(1)) << "a delayed play holds its source";
  for (int call = 1; call <= 2; ++call) {
    const AudioPlayInfo none = AudioManager::PlaySFX("sounds/c02");
    EXPECT_EQ(none.Source(), nullptr);
    EXPECT_FALSE(none.IsPlaying());
    // Builds a list of `call` equal lines, so every refused play must add exactly one warning: one
    // after the first, two after the second.
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning), Strings(call, kNeedMoreSources));
  }
  // 17 frames are 1.0625 s, past the first effect's 1 s but short of the second's 1.5 s.
  Frames(17);  // the first effect's clip has ended
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_EQ(AudioManager::PlaySFX("sounds/c03").Source(), &Sfx(0)) << "the search wraps to the free source";
}

TEST_F(FrameworkAudioManagerTest, EffectsApplyTheirThreeDimensionalOption) {
  struct Case {
    const char* name;
    PlayOption3D option;
    PlayOption3D applied;
  };
  // Doppler and spread lie outside their ranges and must be cut, 7 to 5 and 400 to 360. The
  // position, blend, rolloff and distances must arrive unchanged.
  PlayOption3D wild;
  wild.WorldPosition = {3, 0, 4};
  wild.SpatialBlend = 1.0f;
  wild.DopplerLevel = 7.0f;
  wild.Spread = 400;
  wild.RolloffMode = engine::AudioRolloffMode::Linear;
  wild.MinDistance = 2.0f;
  wild.MaxDistance = 50.0f;
  PlayOption3D clamped = wild;
  clamped.DopplerLevel = 5.0f;
  clamped.Spread = 360;
  // Tests the lower end: a Doppler level of -1 becomes 0, and a spread of -5 ends at the default
  // option's spread.
  PlayOption3D negative = PlayOption3D::GenerateDefaultOption();
  negative.DopplerLevel = -1.0f;
  negative.Spread = -5;
  PlayOption3D floored = PlayOption3D::GenerateDefaultOption();
  floored.DopplerLevel = 0.0f;
  for (const Case& c :
       {Case{"empty becomes the default", PlayOption3D::Empty, PlayOption3D::GenerateDefaultOption()},
        Case{"clamped above", wild, clamped}, Case{"clamped below", negative, floored}}) {
    SCOPED_TRACE(c.name);
    const AudioPlayInfo played = AudioManager::PlaySFX("sounds/c00", 1.0f, 1.0f, false, 0.0f, c.option);
    const engine::AudioSource& source = *played.Source();
    EXPECT_EQ(source.GetTransform().Position(), c.applied.WorldPosition);
    EXPECT_FLOAT_EQ(source.SpatialBlend(), c.applied.SpatialBlend);
    EXPECT_FLOAT_EQ(source.DopplerLevel(), c.applied.DopplerLevel);
    EXPECT_FLOAT_EQ(source.Spread(), static_cast<float>(c.applied.Spread));
    EXPECT_EQ(source.RolloffMode(), c.applied.RolloffMode);
    EXPECT_FLOAT_EQ(source.MinDistance(), c.applied.MinDistance);
    EXPECT_FLOAT_EQ(source.MaxDistance(), c.applied.MaxDistance);
  }
}

TEST(PlayOption3DTest, OptionsAreEqualWithinATinyDistanceAndOtherwiseExactly) {
  PlayOption3D a = PlayOption3D::GenerateDefaultOption();
  PlayOption3D near = a;
  // The position tolerance lies between these two offsets: 5e-6 still counts as equal, 2e-5 does
  // not.
  near.WorldPosition = {5e-6f, 0, 0};
  PlayOption3D far = a;
  far.WorldPosition = {2e-5f, 0, 0};
  PlayOption3D spread = a;
  spread.Spread = 1;
  EXPECT_EQ(a, near);
  EXPECT_FALSE(a == far);
  EXPECT_FALSE(a == spread);
  EXPECT_FALSE(a == PlayOption3D::Empty);
  EXPECT_EQ(a.DopplerLevel, 1.0f);
  EXPECT_EQ(a.MaxDistance, 500.0f);
}

TEST_F(FrameworkAudioManagerTest, ALoopingEffectPlaysUntilStoppedAndAStaleRecordStopsNothing) {
  // A pool of one forces the later plays onto the same source, which is what makes a finished
  // record stale.
  AudioManager::Init(1, 16, 8);
  const AudioPlayInfo looping = AudioManager::PlaySFX("sounds/short", 1.0f, 1.0f, true);
  Frames(64);  // 4 s, many times the clip
  EXPECT_TRUE(looping.IsPlaying());
  AudioManager::StopAudio_PlayInfo(looping);
  EXPECT_FALSE(looping.IsPlaying());
  EXPECT_FALSE(Sfx(0).IsPlaying());

  const AudioPlayInfo shortPlay = AudioManager::PlaySFX("sounds/short");
  // Five frames are 0.3125 s, just past the 0.25 s clip, so the source is free again.
  Frames(5);
  ASSERT_FALSE(shortPlay.IsPlaying());
  const AudioPlayInfo longPlay = AudioManager::PlaySFX("sounds/long");
  ASSERT_EQ(longPlay.Source(), shortPlay.Source()) << "the one source plays another clip now";
  // The old record still points at the source that now plays "long". Stopping through it must not
  // cut that play off.
  AudioManager::StopAudio_PlayInfo(shortPlay);
  EXPECT_TRUE(longPlay.IsPlaying());
  EXPECT_EQ(Sfx(0).Clip()->name, "long");
}

TEST_F(FrameworkAudioManagerTest, ADelayedPlayEndsItsRecordAfterTheDelayAndTheClip) {
  const AudioPlayInfo delayed = AudioManager::PlaySFX("sounds/short", 1.0f, 1.0f, false, 0.5f);
  // The finish time counts the delay as well as the clip: 0.5 + 0.25 = 0.75 s from now.
  EXPECT_FLOAT_EQ(delayed.FinishAt(), runtime.GetTime().TimeSinceStart() + 0.75f);
  Frames(8);
  EXPECT_EQ(delayed.Source()->PlayCount(), 1) << "started after 0.5 s";
  EXPECT_TRUE(delayed.IsPlaying());
  // Together with the 8 frames above this makes 13, or 0.8125 s, one frame past the finish time.
  Frames(5);
  EXPECT_FALSE(delayed.IsPlaying());
}

TEST_F(FrameworkAudioManagerTest, CachingThe64thClipFirstForgetsTheLeastStartedIdleClipsDownTo31) {
  for (int i = 0; i < 63; ++i)
    ASSERT_TRUE(AudioManager::CacheAudio(engine::Format("sounds/c{0:00}", i), i == 5));
  // c10 is playing; c20 was started three times and c30 twice, both idle now.
  for (int i = 0; i < 3; ++i) AudioManager::StopAudio_PlayInfo(AudioManager::PlaySFX("sounds/c20"));
  for (int i = 0; i < 2; ++i) AudioManager::StopAudio_PlayInfo(AudioManager::PlaySFX("sounds/c30"));
  // Started once and still playing, so this clip survives the shrink although it was cached last.
  ASSERT_TRUE(AudioManager::PlaySFX("sounds/c62").IsPlaying());
  const CacheAudio& cache = AudioManager::Instance().Cache();
  EXPECT_EQ(cache.Count(), 63);
  EXPECT_TRUE(AudioManager::CacheAudio("sounds/c05", true)) << "a cached path adds nothing";
  EXPECT_EQ(cache.Count(), 63);

  // This would be the 64th clip and so meets the condition of 64. The cache first shrinks to one
  // below its target of 32, forgetting 32 of the 63 clips, and then adds the new one.
  ASSERT_TRUE(AudioManager::CacheAudio("sounds/c63", false));
  EXPECT_EQ(cache.Count(), 32) << "shrunk to 31, then the new clip";
  for (const char* kept : {"sounds/c62", "sounds/c20", "sounds/c30", "sounds/c63"}) {
    EXPECT_TRUE(cache.Contains(kept)) << kept;
  }
  // The rest were never started: the earliest cached of them stay.
  for (int i = 0; i <= 28; ++i) EXPECT_TRUE(cache.Contains(engine::Format("sounds/c{0:00}", i))) << i;
  // The 31 survivors are the three started clips and the 28 never-started ones from c00 to c28,
  // c20 being among the started. That makes c29 the first to go.
  EXPECT_FALSE(cache.Contains("sounds/c29"));
  EXPECT_FALSE(cache.Contains("sounds/c61"));
}

TEST_F(FrameworkAudioManagerTest, ClearingEverythingStopsThePlaysAndUnloadsTheCachedClips) {
  ASSERT_TRUE(AudioManager::CacheAudio("sounds/c00", true));
  const AudioPlayInfo effect = AudioManager::PlaySFX("sounds/c00", 1.0f, 1.0f, true);
  const AudioPlayInfo music = AudioManager::PlayBGM("sounds/long", 1.0f, 1.0f, true);
  // Holding the clip here lets its load state be read after the cache has dropped it.
  const auto clip = effect.Clip();
  EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Loaded);
  AudioManager::ClearAudio_All();
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(AudioManager::Instance().Cache().Count(), 0);
  EXPECT_EQ(clip->LoadState(), engine::AudioDataLoadState::Unloaded);
}

}  // namespace

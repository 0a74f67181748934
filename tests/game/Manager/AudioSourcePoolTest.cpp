/*
 * Takes a pool of two audio sources through its whole cycle: filled and idle, fully busy, then
 * free again. The fixture writes a template holding one AudioSource, and MakePool hands it to the
 * pool and steps once so that the sources exist when the test looks at them.
 */
#include "game/Manager/AudioSourcePool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/world/WorldComponents.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

class AudioSourcePoolTest : public testing::GameTest {
 protected:
  AudioSourcePoolTest() {
    // The template names its component by a string, so the component types are registered before
    // it is loaded.
    engine::RegisterWorldComponents();
    Write("templates/Voice.template.json",
          R"({"objects": [{"name": "Voice", "components": [{"type": "AudioSource"}]}]})");
  }

  AudioSourcePool& MakePool(int32_t size) {
    auto& pool = engine::GameObject::Create("Pool").AddComponent<AudioSourcePool>();
    // The resource is loaded without its .template.json ending. Template and size must both be set
    // before the step, which creates the sources.
    pool.audioSourcePrefab = engine::Resources::Load<engine::Template>("templates/Voice");
    pool.poolSize = size;
    runtime->Step();
    return pool;
  }

  std::shared_ptr<const engine::AudioClip> clip =
      std::make_shared<const engine::AudioClip>(engine::AudioClip{"S_Coin", 2.0f});
};

TEST_F(AudioSourcePoolTest, ClipsTakeFreeSourcesUntilNoneIsLeft) {
  AudioSourcePool& pool = MakePool(2);
  ASSERT_EQ(pool.GetAvailableAudioSources().size(), 2u);
  // The list holds the busy sources too, despite its name: the same loop after two plays finds
  // both of them playing.
  for (const auto& source : pool.GetAvailableAudioSources()) {
    EXPECT_FALSE(source->GetGameObject().ActiveSelf());
    EXPECT_EQ(source->GetTransform().Parent(), &pool.GetTransform());
  }

  // No frame passes between the requests, so neither source can come free before the third one.
  pool.PlayOneShot(clip, 0.5f);
  pool.PlayOneShot(clip, 0.5f);
  for (const auto& source : pool.GetAvailableAudioSources()) {
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->PlayCount(), 1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  }
  // With both sources playing the lookup gives null, and a further PlayOneShot logs a warning.
  EXPECT_EQ(pool.GetAvailableAudioSource(), nullptr);
  pool.PlayOneShot(clip, 1.0f);
  EXPECT_THAT(Messages(engine::LogLevel::Warning),
              ::testing::Contains("Not enough available audio sources!"));

  StepFrames(200);  // the clips end; the sources stay active and are free again
  // Being active does not make a source busy: the first one is handed out again once its clip has
  // ended, though its object is still active.
  EXPECT_EQ(pool.GetAvailableAudioSource(), pool.GetAvailableAudioSources()[0].Get());
  EXPECT_TRUE(pool.GetAvailableAudioSources()[0]->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Kestrolane

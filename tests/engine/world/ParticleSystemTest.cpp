#include "engine/world/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::RuntimeTest {
 protected:
  ParticleSystemTest() { sparks.GetTransform().SetParent(&smoke.GetTransform()); }

  GameObject& smoke = GameObject::Create("Smoke");
  GameObject& sparks = GameObject::Create("Sparks");
  ParticleSystem& smokeSystem = smoke.AddComponent<ParticleSystem>();
  ParticleSystem& sparksSystem = sparks.AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaysEachTimeItsObjectIsActivated) {
  EXPECT_TRUE(smokeSystem.IsPlaying());
  smoke.SetActive(false);
  EXPECT_FALSE(smokeSystem.IsPlaying());
  EXPECT_FALSE(sparksSystem.IsPlaying());
  smoke.SetActive(true);
  EXPECT_TRUE(smokeSystem.IsPlaying());
  EXPECT_TRUE(sparksSystem.IsPlaying());
  EXPECT_EQ(smokeSystem.PlayCount(), 2);

  GameObject& quiet = GameObject::Create("Quiet");
  quiet.SetActive(false);
  ParticleSystem& later = quiet.AddComponent<ParticleSystem>();
  later.SetPlayOnAwake(false);
  quiet.SetActive(true);
  EXPECT_FALSE(later.IsPlaying());
}

TEST_F(ParticleSystemTest, StopsAndPlaysAgainWithItsChildren) {
  smokeSystem.Stop();
  EXPECT_FALSE(smokeSystem.IsPlaying());
  EXPECT_FALSE(sparksSystem.IsPlaying());
  smokeSystem.Play(false);
  EXPECT_TRUE(smokeSystem.IsPlaying());
  EXPECT_FALSE(sparksSystem.IsPlaying());
  smokeSystem.Play();
  EXPECT_TRUE(sparksSystem.IsPlaying());

  smoke.SetActive(false);
  smokeSystem.Play();  // nothing plays on an inactive object
  EXPECT_FALSE(smokeSystem.IsPlaying());
}

TEST_F(ParticleSystemTest, RestartRewindsItselfAndItsChildrenInactiveOnesToo) {
  sparks.SetActive(false);
  smokeSystem.Restart(true);
  EXPECT_EQ(smokeSystem.RestartCount(), 1);
  EXPECT_EQ(sparksSystem.RestartCount(), 1);
  EXPECT_EQ(smokeSystem.Time(), 0);
  smokeSystem.Restart(false);
  EXPECT_EQ(sparksSystem.RestartCount(), 1);
}

}  // namespace
}  // namespace engine

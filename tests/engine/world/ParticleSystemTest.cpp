/*
 * Checks when a particle system plays, restarts, stores particles and advances its clock, using
 * two objects that each carry one. The fixture hangs the sparks under the smoke, so a call on the
 * smoke's system can be watched for its effect on the child. Results are read through play,
 * restart and simulate counters and the time value, with no drawing involved.
 */
#include "engine/world/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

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
  // Adding the component to an active object was the first play and the reactivation the second.
  EXPECT_EQ(smokeSystem.PlayCount(), 2);

  GameObject& quiet = GameObject::Create("Quiet");
  // Inactive before the component is added, so play-on-awake can be cleared in time; on an active
  // object it would already be playing.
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
  // False leaves the children out; the plain Play() below includes them.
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

TEST_F(ParticleSystemTest, KeepsAtMostItsMaximumOfLiveParticles) {
  smokeSystem.Main().maxParticles = 2;
  std::vector<Particle> three(3);
  // Marks the second particle, to show that the first two are kept in order.
  three[1].rotation = 45.0f;
  smokeSystem.SetParticles(three);
  EXPECT_EQ(smokeSystem.ParticleCount(), 2);
  std::vector<Particle> out(1);
  // The vector's size limits the copy: one slot gets 1 particle, four slots get the 2 live ones.
  EXPECT_EQ(smokeSystem.GetParticles(out), 1);
  out.resize(4);
  EXPECT_EQ(smokeSystem.GetParticles(out), 2);
  EXPECT_EQ(out[1].rotation, 45.0f);
  EXPECT_EQ(out[1].GetCurrentSize3D(), out[1].startSize3D);
}

TEST_F(ParticleSystemTest, SimulateAdvancesTimeAndRecordsTheCall) {
  sparks.SetActive(false);  // inactive children are simulated too
  smokeSystem.Simulate(0.5f, true, false, true);
  // The third argument is the restart flag. It is false in both calls, so the times add up: 0.5 +
  // 0.25 = 0.75.
  smokeSystem.Simulate(0.25f, true, false, false);
  EXPECT_FLOAT_EQ(smokeSystem.Time(), 0.75f);
  EXPECT_FLOAT_EQ(sparksSystem.Time(), 0.75f);
  EXPECT_EQ(sparksSystem.SimulateCount(), 2);
  EXPECT_FALSE(smokeSystem.LastSimulate().fixedTimeStep);
  smokeSystem.Simulate(0.1f, false);  // restarting by default, this system only
  // The clock went back to zero first, otherwise it would read 0.85.
  EXPECT_FLOAT_EQ(smokeSystem.Time(), 0.1f);
  EXPECT_TRUE(smokeSystem.LastSimulate().restart);
  EXPECT_FLOAT_EQ(sparksSystem.Time(), 0.75f);
  EXPECT_EQ(smokeSystem.ParticleCount(), 0);  // nothing is emitted
}

}  // namespace
}  // namespace engine

/*
 * Exercises two components that record state without a visible result. The animation keeps a log
 * of the calls it accepted, and the texture keeps its pixels until they are given up. A sprite
 * then shares a texture through a shared pointer.
 */
#include "engine/world/animation/Animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/world/render/Texture2D.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class AnimationTest : public testing::RuntimeTest {};

TEST_F(AnimationTest, PlaysOneClipAtATimeAndIgnoresCallsWhileInactive) {
  GameObject& object = GameObject::Create("anim");
  auto& animation = object.AddComponent<Animation>();
  animation.SetDefaultClip("in");
  animation.SetClips({"out"});
  EXPECT_TRUE(animation.Play());
  EXPECT_TRUE(animation.Play("out"));
  // An unknown clip is refused and leaves "out" playing.
  EXPECT_FALSE(animation.Play("unknown"));
  EXPECT_EQ(animation.PlayingClip(), "out");
  animation.Sample();
  animation.Stop();
  EXPECT_FALSE(animation.IsPlaying());
  object.SetActive(false);
  EXPECT_FALSE(animation.Play());
  animation.Stop();
  // The refused Play calls and the Stop on the inactive object leave no entry, so four calls
  // remain.
  EXPECT_THAT(animation.Calls(), ElementsAre("Play:in", "Play:out", "Sample:out", "Stop"));
}

TEST(Texture2D, StartsAtFourByFourAndKeepsItsPixels) {
  Texture2D texture;
  EXPECT_EQ(texture.Width(), 4);
  EXPECT_EQ(texture.Height(), 4);
  // A 4 × 4 texture needs 16 colours, so three are refused.
  EXPECT_FALSE(texture.SetPixels(std::vector<ui::Color>(3)));
  ASSERT_TRUE(texture.Resize(2, 1));
  ASSERT_TRUE(texture.SetPixels(std::vector<ui::Color>{{1, 0, 0, 1}, {0, 0, 1, 0.5f}}));
  EXPECT_EQ(texture.GetPixels()[1].b, 1);
  // The tolerance is one step of an 8-bit channel, as 0.5 has no exact 8-bit value.
  EXPECT_NEAR(texture.GetPixels()[1].a, 0.5f, 1.0f / 255);
  // Passing true gives up the readable copy, so GetPixels returns nothing afterwards.
  texture.Apply(true);
  EXPECT_FALSE(texture.IsReadable());
  EXPECT_TRUE(texture.GetPixels().empty());

  auto shared = std::make_shared<const Texture2D>(8, 4);
  const ui::Sprite sprite = ui::Sprite::Create(shared, {0, 0, 8, 4}, {0.5f, 0.5f}, 100);
  EXPECT_EQ(sprite.size, (Vector2{8, 4}));
  EXPECT_EQ(sprite.texture, shared);
  EXPECT_TRUE(sprite.IsSet());
}

}  // namespace
}  // namespace engine

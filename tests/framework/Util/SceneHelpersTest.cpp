#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util/SimpleMouseInput.h"
#include "framework/Util/SimpleRotation.h"
#include "framework/Util/SpriteAnimator.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Vector3;
using engine::ui::Sprite;

class SceneHelpersTest : public engine::testing::RuntimeTest {};

TEST_F(SceneHelpersTest, SpinAnglesCountUpWithoutWrapping) {
  auto& spin = engine::GameObject::Create("spin").AddComponent<Velmorant::Util::SimpleRotation>();
  spin.SetEnableY(true);
  spin.SetSpeedY(90);
  spin.SetEnableRot(true);
  runtime.Step(0.25f);  // starts
  for (int i = 0; i < 16; ++i) runtime.Step(0.25f);
  EXPECT_FLOAT_EQ(spin.Angles().y, 360 + 22.5f);
  for (int i = 0; i < 3; ++i) runtime.Step(0.25f);
  EXPECT_FLOAT_EQ(spin.Angles().y, 450);

  auto& idle = engine::GameObject::Create("idle").AddComponent<Velmorant::Util::SimpleRotation>();
  idle.SetEnableY(true);
  idle.SetEnableRot(true);  // all speeds 0: switched off at start
  runtime.Step(0.25f);
  EXPECT_EQ(idle.Angles().y, 0);
}

TEST_F(SceneHelpersTest, PointerPressMoveAndRelease) {
  engine::input::Pointer& mouse = engine::input::Input::Current().Mouse();
  Velmorant::Util::SimpleMouseInput input;
  std::vector<std::string> calls;
  auto note = [&calls](const char* what) {
    return [&calls, what](Vector3 at) { calls.push_back(std::string(what) + std::to_string(int(at.x))); };
  };
  input.Init(note("down"), note("move"), note("up"));
  mouse.Set(true, {10, 5});
  runtime.Step();
  input.Update();
  mouse.Set(true, {14, 8});
  runtime.Step();
  input.Update();
  EXPECT_EQ(input.Delta, (Vector3{4, 3, 0}));
  EXPECT_EQ(input.MoveDistance(), (Vector3{4, 3, 0}));
  mouse.Set(false, {15, 8});
  runtime.Step();
  input.Update();
  EXPECT_FALSE(input.IsPressed);

  // A press and release in one frame: the press now, the release at the next step.
  mouse.Set(true, {1, 1});
  runtime.Step();
  mouse.Set(false, {1, 1});
  input.Update();
  runtime.Step();
  input.Update();
  EXPECT_EQ(calls, (std::vector<std::string>{"down10", "move14", "up15", "down1", "up1"}));
}

TEST_F(SceneHelpersTest, SortingKeepsEachSpriteWithItsName) {
  auto& list = engine::GameObject::Create("list").AddComponent<Velmorant::Util::SpriteImport>();
  list.SetSprites({{"b.png", {1, 1}}, {"a.png", {2, 2}}, {"c.png", {3, 3}}, {"a2.png", {4, 4}}},
                  {"b", "a", "c", "a"});
  EXPECT_EQ(list.GetSortSymbol(), "");
  list.Sort();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"a", "a", "b", "c"}));
  EXPECT_EQ(list.Sprites()[1].name, "a.png");  // duplicates take the first one's sprite
  EXPECT_EQ(list.GetSortSymbol(), " ▲");
  list.Sort();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"c", "b", "a", "a"}));
  EXPECT_EQ(list.Sprites()[0].name, "c.png");
  EXPECT_EQ(list.GetSortSymbol(), " ▼");
  EXPECT_EQ(list.GetSprite("b")->name, "b.png");
  EXPECT_EQ(list.GetSprite("z"), nullptr);
}

TEST_F(SceneHelpersTest, AnimatorShowsFramesOnAnImageAndARenderer) {
  engine::GameObject& holder = engine::GameObject::Create("holder");
  holder.SetActive(false);
  auto& rect = holder.AddComponent<engine::ui::RectTransform>();
  auto& image = holder.AddComponent<engine::ui::Image>();
  auto& renderer = holder.AddComponent<engine::SpriteRenderer>();
  auto& animator = holder.AddComponent<Velmorant::Util::SpriteAnimator>();
  animator.SetSprites({{"one", {8, 8}}, {"two", {16, 4}}}, {"one", "two"});
  animator.SetImage(&image);
  animator.SetRenderer(&renderer);
  animator.SetInterval(0.5f);
  animator.SetNativeSizeOnShow(true);
  animator.SetPlayOnAwake(true);
  holder.SetActive(true);
  EXPECT_EQ(image.GetSprite().name, "one");
  EXPECT_EQ(renderer.GetSprite().name, "one");
  EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{8, 8}));
  runtime.Step(0.5f);
  EXPECT_EQ(renderer.GetSprite().name, "two");
  EXPECT_EQ(rect.SizeDelta(), (engine::Vector2{16, 4}));
  runtime.Step(0.5f);
  runtime.Step(0.5f);
  EXPECT_EQ(image.GetSprite().name, "two");  // no loop: the last stays

  animator.Play(true);
  runtime.Step(0.5f);
  runtime.Step(0.5f);
  EXPECT_EQ(image.GetSprite().name, "one");
}

}  // namespace

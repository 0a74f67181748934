#include "game/StoreV2/ArcadeIdleHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "packages/tween/Tweens.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing::ExpectNear;

class ArcadeIdleHelperTest : public testing::FrameTest {
 protected:
  Transform& NewTransform(const char* name) { return engine::GameObject::Create(name).GetTransform(); }
};

// A flight still running when the item is handed on ends first, at its end and with its completion;
// the item then joins the stacking point where it is in the world.
TEST_F(ArcadeIdleHelperTest, FinishesTheRunningFlightThenParentsKeepingTheWorldPose) {
  Transform& item = NewTransform("Item");
  int moved = 0;
  const Vector3 moveEnd{1.0f, 1.0f, 1.0f};
  tween::Move(item, moveEnd, 1.0f).OnComplete([&moved] { ++moved; });
  Step(2);
  Transform& stack = NewTransform("Stack");
  stack.SetPosition({10.0f, 0.0f, 0.0f});
  stack.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  stack.SetLocalScale({2.0f, 2.0f, 2.0f});

  ArcadeIdleHelper::JumpAndRotateLocal(item, stack, {1.0f, 0.0f, 2.0f}, 0.25f, nullptr);
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(item.Parent(), &stack);
  ExpectNear(item.Position(), moveEnd, 1e-5f);
}

// L = (0, 0, 0) and the target (4, 0, 0) under the stacking point: the path rises through (2, 3, 0)
// at half time, lands exactly on the target at the end, then calls back; the item never turns.
TEST_F(ArcadeIdleHelperTest, FollowsTheRaisedPathToTheTargetWithoutTurning) {
  Transform& stack = NewTransform("Stack");
  stack.SetPosition({3.0f, 0.5f, 0.0f});
  Transform& item = NewTransform("Item");
  item.SetPosition({3.0f, 0.5f, 0.0f});
  const Quaternion turn = Quaternion::Euler(0.0f, 45.0f, 10.0f);
  item.SetRotation(turn);
  int landed = 0;
  const Vector3 target{4.0f, 0.0f, 0.0f};

  ArcadeIdleHelper::JumpAndRotateLocal(item, stack, target, 0.25f, [&landed] { ++landed; });
  ExpectNear(item.LocalPosition(), Vector3::Zero(), 1e-6f);
  const Quaternion local = item.LocalRotation();
  auto unturned = [&] {
    const Quaternion now = item.LocalRotation();
    return now.x == local.x && now.y == local.y && now.z == local.z && now.w == local.w;
  };
  Step(8);
  EXPECT_TRUE(unturned());
  ExpectNear(item.LocalPosition(), {2.0f, 3.0f, 0.0f}, 0.05f, "half time");
  Step(7);
  EXPECT_EQ(landed, 0);
  Step();
  EXPECT_EQ(landed, 1);
  EXPECT_EQ(item.LocalPosition(), target);
  EXPECT_TRUE(unturned());
  EXPECT_LT(Quaternion::Angle(item.Rotation(), turn), 0.01f);
}

}  // namespace
}  // namespace Kestrolane

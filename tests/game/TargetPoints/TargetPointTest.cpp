#include "game/TargetPoints/TargetPoint.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "game/Item/Goods.h"
#include "game/TargetPoints/GoodsTargetPoint.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

class TargetPointTest : public testing::FrameTest {
 protected:
  TargetPointTest() : point(Make<GoodsTargetPoint>("Point")) {
    point.Cleared += [this] { ++cleared; };
  }

  GoodsTargetPoint& point;
  int cleared = 0;
};

// Only Add and Clear change the occupant; Clear raises Cleared even on a free point.
TEST_F(TargetPointTest, AddAndClearAloneChangeTheOccupant) {
  EXPECT_TRUE(point.IsEmpty());
  point.Clear();
  EXPECT_EQ(cleared, 1);
  EXPECT_TRUE(point.IsEmpty());

  Goods& goods = Make<Goods>("Goods");
  point.Add(&goods);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(point.Model(), &goods);
  point.SetIsEmpty(true);
  EXPECT_FALSE(point.IsEmpty());

  point.Clear();
  EXPECT_EQ(cleared, 2);
  EXPECT_TRUE(point.IsEmpty());
  EXPECT_EQ(point.Model(), nullptr);
}

// The point holds its occupant weakly: one destroyed while it holds the point leaves it free,
// without a Cleared notice.
TEST_F(TargetPointTest, ADestroyedOccupantReadsAsEmpty) {
  Goods& goods = Make<Goods>("Goods");
  point.SetModel(&goods);
  engine::Object::Destroy(goods.GetGameObject());
  EXPECT_FALSE(point.IsEmpty());  // destruction is carried out at the end of the frame
  Step();
  EXPECT_TRUE(point.IsEmpty());
  EXPECT_EQ(point.Model(), nullptr);
  EXPECT_EQ(cleared, 0);
}

TEST_F(TargetPointTest, SettingThePoseMovesThePointsObject) {
  engine::Transform& parent = engine::GameObject::Create("Station").GetTransform();
  parent.SetPosition({1.0f, 0.0f, 1.0f});
  point.GetTransform().SetParent(&parent, false);
  point.SetPosition({4.0f, 0.0f, -2.0f});
  point.SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  EXPECT_EQ(point.GetTransform().Position(), (engine::Vector3{4.0f, 0.0f, -2.0f}));
  EXPECT_EQ(point.GetTransform().LocalPosition(), (engine::Vector3{3.0f, 0.0f, -3.0f}));
  EXPECT_LT(engine::Quaternion::Angle(point.GetTransform().Rotation(),
                                      engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)),
            0.01f);
  EXPECT_LT(engine::Quaternion::Angle(point.Rotation(), point.GetTransform().Rotation()), 0.01f);
  EXPECT_EQ(point.Position(), point.GetTransform().Position());
}

}  // namespace
}  // namespace Kestrolane

/*
 * Checks a goods box frame by frame: its growth to full size, how goods are given cells and fly
 * into them, and the pose it takes when handed to a customer. The fixture builds one Box with its
 * BoxAnimations, and the tests step the frame clock past the durations set there before they read
 * transforms. Goods and customers come after the growth has ended, so the two later tests first
 * step 17 frames.
 */
#include "game/Box/Box.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Box/BoxAnimations.h"
#include "game/Client/Client.h"
#include "game/Item/Goods.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

using engine::Vector3;

// A box that grows in 0.25 s with a 2 × 1 × 2 layout (four cells: x steps of 1, layers of 2), goods
// flights of 0.125 s and a cart pose.
class BoxTest : public testing::FrameTest {
 protected:
  // The object is switched on only after its fields are set, so that activation finds the test's
  // layout and durations in place.
  BoxTest() {
    engine::GameObject& object = engine::GameObject::Create("Box");
    object.SetActive(false);
    box = &object.AddComponent<Box>();
    animations = &object.AddComponent<BoxAnimations>();
    box->_options._rowNumber = 2;
    box->_options._columnNumber = 1;
    box->_options._layersNumber = 2;
    box->_options._rowStepX = 1.0f;
    box->_options._layerStepY = 2.0f;
    box->_moveToClientDuration = 0.0625f;  // the cart pose, over the mover's 0.125 s, ends last
    ItemMoverToTargetPosition mover;
    testing::SetEditorField(mover, "_duration", 0.125f);
    box->Mover() = mover;
    animations->_targetScale = {2, 2, 2};
    animations->_durationScalingAmimation = 0.25f;
    animations->_posBoxInCart = {0, 1, 0.5f};
    animations->_rotationBoxInCart = {0, 90, 0};
    animations->_scaleBoxInCart = {0.5f, 0.5f, 0.5f};
    animations->_targetClientRotation = {0, 180, 0};
    object.SetActive(true);
  }

  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  static void ExpectTurn(engine::Quaternion actual, Vector3 degrees) {
    EXPECT_NEAR(std::abs(engine::Quaternion::Dot(actual, engine::Quaternion::Euler(degrees))), 1.0f, 1e-4f);
  }

  Goods& MakeGoods() {
    Goods& goods = Make<Goods>("Goods");
    goods.TargetScale = {0.3f, 0.3f, 0.3f};
    return goods;
  }

  Box* box = nullptr;
  BoxAnimations* animations = nullptr;
};

TEST_F(BoxTest, ItGrowsFromNothingAndOnlyThenMayTakeGoods) {
  testing::ExpectNear(box->GetTransform().LocalScale(), {}, 0.0f);
  // At 64 frames a second the 0.25 s growth takes 16 frames: after 15 the box must not count as
  // spawned yet, after 17 it must.
  Step(15);
  EXPECT_FALSE(box->IsBoxSpawn);
  Step(2);
  EXPECT_TRUE(box->IsBoxSpawn);
  testing::ExpectNear(box->GetTransform().LocalScale(), {2, 2, 2}, 1e-6f);
}

TEST_F(BoxTest, GoodsFillTheCellsExtraOnesStackAtTheStartAndOnlyTheFirstFourStayVisible) {
  Step(17);
  int landed = 0;
  box->AddGoodsToBox += [&landed] { ++landed; };
  std::vector<Goods*> goods;
  // Six goods go into a box of four cells and the last two are accepted as well, so being full is
  // no refusal here. The fourth lands one step along x in the second layer, at (1, 2, 0).
  for (int i = 0; i < 6; ++i) {
    goods.push_back(&MakeGoods());
    EXPECT_TRUE(box->TryAddGoods(goods.back()));
  }
  EXPECT_TRUE(box->IsFull());
  // A flight of 0.125 s lasts 8 frames; 10 leave a margin.
  Step(10);
  EXPECT_EQ(landed, 6);
  const std::vector<Vector3> cells = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {1, 2, 0}, {0, 0, 0}, {0, 0, 0}};
  for (size_t i = 0; i < goods.size(); ++i) {
    testing::ExpectNear(goods[i]->TargetLocalPosition(), cells[i], 1e-6f, "goods " + std::to_string(i));
    testing::ExpectNear(goods[i]->GetTransform().LocalPosition(), cells[i], 1e-5f,
                        "goods " + std::to_string(i));
    const Vector3 scale = i < 4 ? Vector3{0.3f, 0.3f, 0.3f} : Vector3{};
    testing::ExpectNear(goods[i]->GetTransform().LocalScale(), scale, 1e-6f, "goods " + std::to_string(i));
  }
}

TEST_F(BoxTest, ACartedCustomerGetsTheCartPoseOthersOnlyTheTurn) {
  Step(17);
  // The same box goes through both cases, the cart first, so the second pass starts from the scale
  // 0.5 left by the first and shows that the plain turn doesn't touch the scale.
  for (bool carted : {true, false}) {
    Client& client = Make<Client>("Customer");
    client.isHaveCart = carted;
    engine::GameObject& holder = engine::GameObject::Create("Holder");
    holder.GetTransform().SetPosition({5, 0, 0});
    box->GetTransform().SetParent(&holder.GetTransform(), true);
    box->GetTransform().SetLocalPosition({0, 0, 3});
    box->GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    box->MoveBox(holder.GetTransform().Position(), &client);
    Step(20);
    if (carted) {
      testing::ExpectNear(box->GetTransform().LocalPosition(), {0, 1, 0.5f}, 1e-5f);
      testing::ExpectNear(box->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f}, 1e-5f);
      ExpectTurn(box->GetTransform().LocalRotation(), {0, 90, 0});
    } else {
      testing::ExpectNear(box->GetTransform().Position(), {5, 0, 0}, 1e-5f);
      testing::ExpectNear(box->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f}, 1e-5f);  // unchanged
      ExpectTurn(box->GetTransform().Rotation(), {0, 180, 0});
    }
  }
}

}  // namespace
}  // namespace Kestrolane

#include "game/Item/ItemMoverToTargetPosition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/math/Quaternion.h"
#include "game/Item/Goods.h"
#include "game/Item/GoodsHolder.h"
#include "game/Systems/GameComponents.h"
#include "packages/tween/TweenManager.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/game/support/FrameTest.h"

namespace Kestrolane {
namespace {

using engine::Transform;
using engine::Vector3;

// With the default 0.15 s, the first frame of 1/64 s at or past the wait is the tenth.
constexpr int kFramesToPlace = 10;

class ItemMoverTest : public testing::FrameTest {
 protected:
  Goods& NewGoods(const std::string& name = "Goods") { return Make<Goods>(name); }
  int ActiveTweens() { return tween::TweenManager::Current().ActiveTweenCount(); }

  ItemMoverToTargetPosition mover;
};

struct MoveCase {
  std::string operation;
  bool local;
  float power;  // 0: no flight to measure
  std::function<void(const ItemMoverToTargetPosition&, Item*, Vector3, int& completions)> move;
};

// Every operation lands exactly on its target in its own space, with its own jump height, and ends
// placed; each leaves a missing item alone.
TEST_F(ItemMoverTest, EveryOperationLandsOnItsTargetInItsSpace) {
  const MoveCase cases[] = {
      {"MoveInLocalPosition", true, 4.0f,
       [](const ItemMoverToTargetPosition& m, Item* item, Vector3 target, int&) {
         m.MoveInLocalPosition(item, target);
       }},
      {"MoveInGlobalPositionInstorage", false, 3.5f,
       [](const ItemMoverToTargetPosition& m, Item* item, Vector3 target, int&) {
         m.MoveInGlobalPositionInstorage(item, target);
       }},
      {"MoveInGlobalPosition", false, 3.5f,
       [](const ItemMoverToTargetPosition& m, Item* item, Vector3 target, int& completions) {
         m.MoveInGlobalPosition(item, target, [&completions] { ++completions; });
       }},
      {"MoveScaleInLocalPosition", true, 2.0f,
       [](const ItemMoverToTargetPosition& m, Item* item, Vector3 target, int&) {
         m.MoveScaleInLocalPosition(item, target);
       }},
      {"MoveToPositionAvailable", false, 0.0f,
       [](const ItemMoverToTargetPosition& m, Item* item, Vector3 target, int&) {
         m.MoveToPositionAvailable(item, target);
       }},
  };
  const Vector3 start{0.0f, 1.0f, 0.0f};
  const Vector3 target{2.0f, 1.0f, -1.0f};
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.operation);
    // Local flights run under a moved, turned and scaled parent, so local and world differ.
    Transform& parent = engine::GameObject::Create("Parent").GetTransform();
    parent.SetPosition({5.0f, 0.5f, -3.0f});
    parent.SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent.SetLocalScale({2.0f, 2.0f, 2.0f});
    Goods& goods = NewGoods();
    goods.TargetScale = {0.5f, 0.25f, 0.5f};
    Transform& item = goods.GetTransform();
    auto read = [&] { return c.local ? item.LocalPosition() : item.Position(); };
    if (c.local) {
      item.SetParent(&parent, false);
      item.SetLocalPosition(start);
    } else {
      item.SetPosition(start);
    }
    goods.Place();

    int completions = 0;
    c.move(mover, &goods, target, completions);
    EXPECT_FALSE(goods.IsPlaced());
    if (c.power == 0.0f) {  // lands inside the call
      EXPECT_EQ(read(), target);
    }

    float peak = read().y;
    for (int frame = 1; frame < kFramesToPlace; ++frame) {
      Step();
      peak = std::max(peak, read().y);
      EXPECT_EQ(completions, 0);
      if (c.power > 0.0f) {
        EXPECT_NE(read(), target) << "frame " << frame;
      }
    }
    Step();
    EXPECT_EQ(read(), target);
    EXPECT_TRUE(goods.IsPlaced());
    if (c.power > 0.0f) {
      EXPECT_NEAR(peak - start.y, c.power, 0.02f * c.power);
    }
    if (c.operation == "MoveInGlobalPosition") {
      EXPECT_EQ(completions, 1);
    }
    if (c.operation == "MoveScaleInLocalPosition") {
      EXPECT_EQ(item.LocalScale(), goods.TargetScale);
    }

    const int tweens = ActiveTweens();
    c.move(mover, nullptr, target, completions);
    EXPECT_EQ(ActiveTweens(), tweens);
  }
  mover.PlaceItem(nullptr);
  Step(kFramesToPlace);
  EXPECT_TRUE(log.Entries().empty());
}

// The wait is on the real-time clock: a slowed or stopped game clock holds the flight, not the flag.
TEST_F(ItemMoverTest, PlacedAfterTheDurationOfRealTimeWhateverTheTimeScale) {
  for (const float scale : {1.0f, 0.5f, 0.0f}) {
    SCOPED_TRACE(scale);
    runtime.GetTime().SetTimeScale(scale);
    Goods& goods = NewGoods();
    goods.Place();
    Step(3);
    const Vector3 target{0.0f, 0.0f, 4.0f};
    mover.MoveInLocalPosition(&goods, target);
    EXPECT_FALSE(goods.IsPlaced());
    Step(kFramesToPlace - 1);
    EXPECT_FALSE(goods.IsPlaced());
    Step();
    EXPECT_TRUE(goods.IsPlaced());
    EXPECT_EQ(goods.GetTransform().LocalPosition() == target, scale == 1.0f);
  }
}

// A second move starts a wait of its own and cancels nothing: the first one places the item while
// the second flight is still in the air.
TEST_F(ItemMoverTest, AnItemMovedTwiceIsPlacedWhenTheFirstWaitEnds) {
  Goods& goods = NewGoods();
  mover.MoveInLocalPosition(&goods, {1.0f, 0.0f, 0.0f});
  Step(5);
  const Vector3 second{0.0f, 0.0f, 3.0f};
  mover.MoveInLocalPosition(&goods, second);
  Step(kFramesToPlace - 6);
  EXPECT_FALSE(goods.IsPlaced());
  Step();
  EXPECT_TRUE(goods.IsPlaced());
  EXPECT_NE(goods.GetTransform().LocalPosition(), second);
  Step(5);
  EXPECT_TRUE(goods.IsPlaced());
  EXPECT_EQ(goods.GetTransform().LocalPosition(), second);
}

// Disabling the item stops its flight where it is and drops the completion; the wait places it all
// the same.
TEST_F(ItemMoverTest, AnItemDisabledMidFlightStopsWithoutCompletionAndIsPlacedLater) {
  Goods& goods = NewGoods();
  int completions = 0;
  const Vector3 target{3.0f, 0.0f, 0.0f};
  mover.MoveInGlobalPosition(&goods, target, [&completions] { ++completions; });
  Step(3);
  goods.GetGameObject().SetActive(false);
  const Vector3 stopped = goods.GetTransform().Position();
  EXPECT_EQ(ActiveTweens(), 0);
  Step(kFramesToPlace - 4);
  EXPECT_FALSE(goods.IsPlaced());
  Step();
  EXPECT_TRUE(goods.IsPlaced());
  Step(kFramesToPlace);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(goods.GetTransform().Position(), stopped);
  EXPECT_NE(stopped, target);
}

// The wait outlives an item destroyed in flight and then leaves it alone; another item's wait still
// places it.
TEST_F(ItemMoverTest, AnItemDestroyedMidFlightIsNotTouched) {
  Goods& destroyed = NewGoods("Destroyed");
  Goods& kept = NewGoods("Kept");
  mover.MoveInGlobalPositionInstorage(&destroyed, {1.0f, 0.0f, 0.0f});
  mover.MoveInGlobalPositionInstorage(&kept, {-1.0f, 0.0f, 0.0f});
  Step(3);
  engine::Object::Destroy(destroyed.GetGameObject());
  Step(kFramesToPlace - 3);
  EXPECT_TRUE(kept.IsPlaced());
  EXPECT_TRUE(log.Entries().empty());
}

// The item goes under the target transform, to the local position that transform has in its own
// parent, along the helper's raised path; the completion comes when it lands.
TEST_F(ItemMoverTest, MoveInGlobalPositionMultipleFliesUnderTheTargetTransform) {
  engine::Transform& stack = engine::GameObject::Create("Stack").GetTransform();
  engine::Transform& slot = engine::GameObject::Create("Slot").GetTransform();
  slot.SetParent(&stack, false);
  slot.SetLocalPosition({0.0f, 1.0f, 0.0f});
  Goods& goods = NewGoods();
  int completions = 0;
  mover.MoveInGlobalPositionMultiple(&goods, slot, [&completions] { ++completions; });
  EXPECT_EQ(goods.GetTransform().Parent(), &slot);
  EXPECT_FALSE(goods.IsPlaced());
  Step(kFramesToPlace - 1);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(goods.IsPlaced());
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(goods.IsPlaced());
  EXPECT_EQ(goods.GetTransform().LocalPosition(), (Vector3{0.0f, 1.0f, 0.0f}));
  mover.MoveInGlobalPositionMultiple(nullptr, slot, [&completions] { ++completions; });
  Step(kFramesToPlace);
  EXPECT_EQ(completions, 1);
}

// A holder whose only rule is to fly each goods to the next cell of a row.
class RowHolder : public GoodsHolder {
 public:
  bool TryAddGoods(Goods* goods) override {
    if (goods == nullptr || IsFull()) return false;
    SetGoodsPosition(goods);
    ++_count;
    return true;
  }
  bool IsFull() override { return _count >= 4; }
  void SetGoodsPosition(Goods* goods) override {
    const Vector3 cell{static_cast<float>(_count), 0.0f, 0.0f};
    goods->SetTargetLocalPosition(cell);
    Move(goods, cell);
  }
  void Move(Goods* goods, Vector3 targetPosition) override {
    Mover().MoveInLocalPosition(goods, targetPosition);
  }

 private:
  int _count = 0;
};

class HolderMoverTest : public engine::testing::ContentTest {
 protected:
  HolderMoverTest() {
    RegisterGameComponents();
    engine::ComponentTypes::Register<RowHolder>("RowHolder");
  }
};

// The mover is part of the holder's editor data; its values replace the defaults.
TEST_F(HolderMoverTest, AHoldersOwnDurationReplacesTheDefault) {
  Write("templates/Holder.template.json", R"({"objects": [{"name": "Holder", "components": [
    {"type": "RowHolder", "fields": {"_mover": {"_duration": 0.25, "_delayBetweenGoodsMove": 0.5}}}]}]})");
  const auto holderTemplate = engine::Resources::Load<engine::Template>("templates/Holder");
  ASSERT_TRUE(holderTemplate) << ::testing::PrintToString(log.Messages());
  auto& holder = *engine::Instantiate(*holderTemplate).GetComponent<RowHolder>();
  EXPECT_EQ(holder.Mover().Duration(), 0.25f);
  EXPECT_EQ(holder.Mover().DelayBetweenGoodsMove(), 0.5f);
  const ItemMoverToTargetPosition fresh;
  EXPECT_EQ(fresh.Duration(), 0.15f);
  EXPECT_EQ(fresh.DelayBetweenGoodsMove(), 0.1f);

  Goods& goods = engine::GameObject::Create("Goods").AddComponent<Goods>();
  ASSERT_TRUE(holder.TryAddGoods(&goods));
  for (int frame = 1; frame < 16; ++frame) runtime.Step(testing::kFrame);
  EXPECT_FALSE(goods.IsPlaced());
  runtime.Step(testing::kFrame);
  EXPECT_TRUE(goods.IsPlaced());
  EXPECT_EQ(goods.GetTransform().LocalPosition(), goods.TargetLocalPosition());
}

}  // namespace
}  // namespace Kestrolane

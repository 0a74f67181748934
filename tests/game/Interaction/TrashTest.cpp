/*
 * Walks a player carrying a stack onto and off a bin's trigger, and checks which items leave, at
 * what pace, and what the first use of the bin unlocks. The fixture builds the bin and parks the
 * player out of reach; Carry fills the stack and returns handles, and Alive counts the items that
 * still exist. Progress between visits is kept in the runtime's preferences, so the order of
 * visits matters in the last test.
 */
#include "game/Interaction/Trash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Systems/ZonePurchase.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

// A bin on a 2 × 2 × 2 trigger at the origin landing items at (0, 0.5, 0), items jumping for
// 0.25 s and 0.1 s apart; the player waits at (20, 0, 0) with a stack of 6.
class TrashBinTest : public testing::PlayerFigureTest {
 protected:
  TrashBinTest() {
    engine::GameObject& object = engine::GameObject::Create("Bin");
    // The bin must not start before its collider, landing point and mover times are set, so its
    // object is switched on last.
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    bin = &object.AddComponent<Trash>();
    engine::GameObject& landing = engine::GameObject::Create("Landing");
    landing.GetTransform().SetParent(&object.GetTransform());
    landing.GetTransform().SetPosition({0, 0.5f, 0});
    bin->_options._startItemPoint = engine::Ref<engine::GameObject>(&landing);
    testing::SetEditorField(bin->Mover(), "_duration", 0.25f);
    testing::SetEditorField(bin->Mover(), "_delayBetweenGoodsMove", 0.1f);
    object.SetActive(true);
    player = &MakePlayer(
        6, [](engine::GameObject& object) { object.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
    player->GetTransform().SetPosition({20, 0, 0});
    // One frame with the player far away, so that every test begins without contact.
    Frames(1);
  }

  // Puts `count` items on the player's stack: garbage or, with `garbage` false, goods on sale.
  std::vector<engine::Ref<Goods>> Carry(int count, bool garbage = true) {
    // Handles are kept because the bin destroys the items: a handle then reads as empty, where a
    // plain pointer would dangle.
    std::vector<engine::Ref<Goods>> items;
    for (int i = 0; i < count; ++i) {
      Goods& goods = engine::GameObject::Create("Item" + std::to_string(i)).AddComponent<Goods>();
      goods.SetShelfType(garbage ? Item::ShelfType::Trash : Item::ShelfType::None);
      player->Inventory()->TryAddGoods(&goods);
      items.emplace_back(&goods);
    }
    Frames(1);
    return items;
  }

  static int Alive(const std::vector<engine::Ref<Goods>>& items) {
    int alive = 0;
    for (const engine::Ref<Goods>& item : items) alive += item ? 1 : 0;
    return alive;
  }

  Trash* bin = nullptr;
  Player* player = nullptr;
};

TEST_F(TrashBinTest, EachCarriedItemJumpsInAboutATenthApartAndIsDestroyedOnLanding) {
  const std::vector<engine::Ref<Goods>> items = Carry(5);
  player->GetTransform().SetPosition({0, 0, 0});
  std::vector<int> takenAt;
  int32_t before = player->Inventory()->ItemsCount();
  // Five items about 8 frames apart and a last jump of 16 frames need roughly 48 frames. The limit
  // of 64 ends the loop if an item is never destroyed.
  for (int frame = 0; frame < 64 && Alive(items) > 0; ++frame) {
    Frames(1);
    const int32_t now = player->Inventory()->ItemsCount();
    // Two items leaving in the same frame are noted twice with the same number, so the gap check
    // below sees 0 and fails.
    for (int32_t i = now; i < before; ++i) takenAt.push_back(frame);
    before = now;
  }
  ASSERT_EQ(takenAt.size(), 5u);
  for (size_t i = 1; i < takenAt.size(); ++i) {
    // The delay, 0.1 s, and one frame more, give or take a frame of rounding.
    const int gap = takenAt[i] - takenAt[i - 1];
    // 0.1 s is 6.4 frames, so the delay ends on the 7th and the next item leaves on about the 8th;
    // 7 to 9 allows a frame either way.
    EXPECT_GE(gap, 7) << i;
    EXPECT_LE(gap, 9) << i;
  }
  EXPECT_EQ(Alive(items), 0);
  EXPECT_FALSE(bin->IsBinning());
}

TEST_F(TrashBinTest, GoodsOnSaleAreBinnedTooAndLeavingStopsTheRest) {
  const std::vector<engine::Ref<Goods>> items = Carry(3, false);
  player->GetTransform().SetPosition({0, 0, 0});
  // Two frames let the bin take one item, while the next is still waiting for its delay when the
  // player leaves.
  Frames(2);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 2);
  player->GetTransform().SetPosition({20, 0, 0});
  // A whole second, far longer than the 0.25 s jump, so any item still to be taken would show up
  // in the count.
  Frames(64);
  EXPECT_EQ(player->Inventory()->ItemsCount(), 2);
  // The item already taken finished its jump and is gone.
  EXPECT_EQ(Alive(items), 2);
}

// Three visits with one item each: before any table was cleared, after that, and once more. Only
// the second may show the pad.
TEST_F(TrashBinTest, TheNextPadShowsOnceAndOnlyAfterTheFirstCollection) {
  engine::GameObject& zoneObject = engine::GameObject::Create("NextZone");
  zoneObject.SetActive(false);
  ZonePurchase& zone = zoneObject.AddComponent<ZonePurchase>();
  engine::GameObject& pad = engine::GameObject::Create("Pad");
  pad.SetActive(false);
  zone.ObjBuyZone = engine::Ref<engine::GameObject>(&pad);
  bin->_zoneOpenNext = engine::Ref<ZonePurchase>(&zone);
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();

  Carry(1);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(32);
  EXPECT_FALSE(pad.ActiveSelf());
  // Binning an item too early must not use up the one-time flag, or the pad could never appear
  // later.
  EXPECT_EQ(preferences.GetInt("FillGarbageFirst0"), 0);

  player->GetTransform().SetPosition({20, 0, 0});
  Frames(2);
  // Stands in for a first collection at a table, which sets this key.
  preferences.SetInt("CollectTrashFirst0", 1);
  Carry(1);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(32);
  EXPECT_TRUE(pad.ActiveSelf());
  EXPECT_EQ(preferences.GetInt("FillGarbageFirst0"), 1);

  // Hidden by hand so that a second showing would be noticed; FillGarbageFirst0 is already 1 and
  // must hold it back.
  pad.SetActive(false);
  player->GetTransform().SetPosition({20, 0, 0});
  Frames(2);
  Carry(1);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(32);
  EXPECT_FALSE(pad.ActiveSelf());
}

}  // namespace
}  // namespace Kestrolane

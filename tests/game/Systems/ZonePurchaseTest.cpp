/*
 * Checks that a purchase zone keeps its state in its own entry of the player record and gets it
 * back after a restart. The tests follow one path: a save system starts first, a zone gets its
 * editor fields and is initialised, and then its methods are called or its events raised. Saved
 * parses the stored text afresh, so those checks see what was written rather than what the zone
 * holds. The shelf counter is instead read through the zone, before and after a restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Interaction/SaveMoneyAtZone.h"
#include "game/Item/GoodsHolder.h"
#include "game/Model/PlayerData.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/SavedRecord.h"
#include "game/Systems/ZonePurchase.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = Item::ItemType;

// A station that takes nothing; only its money event is used.
class ZoneTestHolder : public GoodsHolder {
 public:
  bool TryAddGoods(Goods*) override { return false; }
  bool IsFull() override { return true; }
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}
};

// A store scene's save system with zones on it, restarted on the same data folder.
class ZonePurchaseTest : public testing::GameTest {
 protected:
  // Call this before initialising a zone: the zones' entries live in the record that this save
  // system loads.
  SaveSystem& StartSave() {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 0}};
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save.SetupStartGameConfig = setup;
    save.Initialize();
    return save;
  }

  // Sets the fields but leaves Initialize to the test, which can then attach handlers first or
  // look at a zone that is not yet loaded.
  ZonePurchase& MakeZone(int32_t id, int32_t price, bool unlockedByDefault = false) {
    auto& zone = engine::GameObject::Create("Zone" + std::to_string(id)).AddComponent<ZonePurchase>();
    EXPECT_TRUE(testing::SetEditorField(zone, "_id", id));
    EXPECT_TRUE(testing::SetEditorField(zone, "_price", price));
    EXPECT_TRUE(testing::SetEditorField(zone, "_isUnlockedByDefault", unlockedByDefault));
    return zone;
  }

  // The record of zone `id` as last written under "data_key".
  std::optional<UnlockableItemData> Saved(int32_t id) {
    std::optional<PlayerData> data = ReadSavedRecord<PlayerData>("data_key", "test");
    if (!data) return std::nullopt;
    UnlockableItemData* record = UnlockableItemData::FindById(data->UnlockableItemsData, id);
    // FindById gives a pointer into the local data, so the entry is copied before that goes out of
    // scope. A record that cannot be read and an id that is not found both give nullopt.
    return record ? std::optional<UnlockableItemData>(*record) : std::nullopt;
  }
};

TEST_F(ZonePurchaseTest, AFirstStartAppendsOneRecordPerZoneAndALaterStartKeepsTheRecordedPrice) {
  StartSave();
  ZonePurchase& shelf = MakeZone(3, 100, true);
  ZonePurchase& desk = MakeZone(4, 250);
  int flushes = Store().FlushCount();
  shelf.Initialize();
  desk.Initialize();
  // Each of the two zones appends its entry with one flush of its own.
  EXPECT_EQ(Store().FlushCount() - flushes, 2);
  EXPECT_TRUE(shelf.IsUnlocked);
  EXPECT_FALSE(desk.IsUnlocked);
  ASSERT_TRUE(Saved(4));
  EXPECT_EQ(Saved(4)->price, 250);
  EXPECT_EQ(Saved(4)->MoneyRemain, 250);
  EXPECT_EQ(desk.MoneyRemain(), 250);
  desk.SetMoneyRemain(60);

  Restart();
  StartSave();
  // The entry for id 4 already exists, so its price of 250 and the remaining 60 win over the 999
  // set here.
  ZonePurchase& again = MakeZone(4, 999);  // the price was changed in the editor since
  flushes = Store().FlushCount();
  again.Initialize();
  EXPECT_EQ(Store().FlushCount(), flushes);  // found, not appended
  EXPECT_EQ(again.Price(), 250);
  EXPECT_EQ(again.MoneyRemain(), 60);
}

TEST_F(ZonePurchaseTest, HooksWriteTheRecordAtOnceAndARestartRestoresTheCopies) {
  StartSave();
  ZonePurchase& zone = MakeZone(7, 50, true);
  int alreadyInit = 0;
  zone.AlreadyInit += [&] { ++alreadyInit; };
  zone.Initialize();
  EXPECT_EQ(alreadyInit, 1);
  ZonePurchase& other = MakeZone(8, 10);
  // Growing a vector may move its elements, so the checks on zone 7 below also show that its
  // writes still find the right entry after the list has grown.
  other.Initialize();  // appends to the same list after this zone

  std::vector<Type> goods = {Type::Coke, Type::Pepsi, Type::Coke};
  zone.GoodsChanged.Raise(goods);
  goods.push_back(Type::Sprite);  // the zone keeps its own copy
  EXPECT_THAT(zone.GoodsListItemType(), ElementsAre(Type::Coke, Type::Pepsi, Type::Coke));
  EXPECT_THAT(Saved(7)->ListGoods, ElementsAre(Type::Coke, Type::Pepsi, Type::Coke));

  zone.AddClientCashier.Raise("Client_1", Type::Coke);
  zone.AddClientCashier.Raise("Client_2", Type::Pepsi);
  ASSERT_EQ(Saved(7)->ListClientWaitAtCashier.size(), 2u);
  // The line is first in, first out: Client_1 leaves and Client_2 remains.
  zone.ReduceClientCashier.Raise();
  ASSERT_EQ(Saved(7)->ListClientWaitAtCashier.size(), 1u);
  EXPECT_EQ(Saved(7)->ListClientWaitAtCashier[0].Name, "Client_2");

  zone.SaveMoney(21, 3);
  zone.SaveStatusDirty(true);
  zone.SaveItemTrash.Raise(Type::Sprite);
  EXPECT_EQ(Saved(7)->MoneySave, 21);
  EXPECT_EQ(Saved(7)->MoneyVirtual, 3);
  EXPECT_TRUE(Saved(7)->IsDirty);
  EXPECT_EQ(Saved(7)->TypeItemDirty, Type::Sprite);
  // Zone 8 was appended last and its goods stay empty, so the writes above went by zone and not to
  // the end of the list.
  EXPECT_THAT(Saved(8)->ListGoods, IsEmpty());

  Restart();
  StartSave();
  ZonePurchase& restored = MakeZone(7, 50);
  restored.Initialize();
  EXPECT_THAT(restored.GoodsListItemType(), ElementsAre(Type::Coke, Type::Pepsi, Type::Coke));
  ASSERT_EQ(restored.ClientWaitAtCashiers().size(), 1u);
  EXPECT_EQ(restored.ClientWaitAtCashiers()[0].Type, Type::Pepsi);
  EXPECT_EQ(restored.MoneySave(), 21);
  EXPECT_EQ(restored.MoneyVirtual(), 3);
  EXPECT_TRUE(restored.IsDirty());
  restored.ReduceClientCashier.Raise();
  restored.ReduceClientCashier.Raise();  // an empty line stays empty
  EXPECT_THAT(Saved(7)->ListClientWaitAtCashier, IsEmpty());
}

TEST_F(ZonePurchaseTest, ADisabledZoneOrOneNotLoadedWritesNothing) {
  StartSave();
  ZonePurchase& early = MakeZone(5, 10);
  // The text is compared whole, so even an entry appended for zone 5 would show.
  const std::string before = Store().GetString("data_key");
  early.SaveMoney(5, 1);
  early.SetMoneyRemain(2);
  early.AddClientCashier.Raise("Client_1", Type::Coke);
  EXPECT_EQ(Store().GetString("data_key"), before);

  early.Initialize();
  // A loaded zone also stops saving once its object is inactive: the raise below leaves its saved
  // goods empty.
  early.GetGameObject().SetActive(false);
  early.GoodsChanged.Raise({Type::Coke});
  EXPECT_THAT(Saved(5)->ListGoods, IsEmpty());
}

TEST_F(ZonePurchaseTest, TheShelfCounterStaysWithinItsPointsAndSurvivesARestart) {
  struct Case {
    int32_t start;
    bool add;
    int32_t expected;
  };
  // With three points the counter stays within 0 to 3: adding at 3 keeps 3 and removing at 0 keeps
  // 0, while in between 1 becomes 2 and 2 becomes 1.
  for (const Case& c : {Case{3, true, 3}, Case{0, false, 0}, Case{1, true, 2}, Case{2, false, 1}}) {
    SCOPED_TRACE(c.start);
    Restart();
    StartSave();
    ZonePurchase& zone = MakeZone(9, 10);
    zone.Initialize();
    for (int32_t i = 0; i < c.start; ++i) zone.AddClientWaitAtShelf(1, 3);
    if (c.add) {
      zone.AddClientWaitAtShelf(1, 3);
    } else {
      zone.RemoveClientWaitAtShelf(1, 3);
    }
    EXPECT_EQ(zone.NumClientWaitShelf(), c.expected);
    Store().Flush();  // stored without a flush: the next save or the quit writes it
    Restart();
    StartSave();
    ZonePurchase& restored = MakeZone(9, 10);
    restored.Initialize();
    EXPECT_EQ(restored.NumClientWaitShelf(), c.expected);
    // Taking away three empties the counter whatever the case left, since it never exceeds three
    // and stops at 0. The stored data outlives Restart, so a leftover would add to the next case's
    // start.
    restored.RemoveClientWaitAtShelf(3, 3);  // back to 0 for the next case
    Store().Flush();
  }
}

TEST_F(ZonePurchaseTest, TheStationsMoneyReachesItsZoneRecordThroughTheRelay) {
  StartSave();
  ZonePurchase& zone = MakeZone(2, 10, true);
  zone.Initialize();
  auto& station = engine::GameObject::Create("Desk");
  auto& holder = station.AddComponent<ZoneTestHolder>();
  auto& relay = station.AddComponent<SaveMoneyAtZone>();
  // The relay already sits on an active object when it gets this reference, so it has to look at
  // the field when money arrives, not when it is enabled.
  relay._zonePurchase = engine::Ref<ZonePurchase>(&zone);

  holder.MoneyInscrease.Raise(21, 3);
  EXPECT_EQ(Saved(2)->MoneySave, 21);
  EXPECT_EQ(Saved(2)->MoneyVirtual, 3);

  // Once disabled, the relay passes nothing on: had the 0 arrived, the saved 21 would be gone.
  relay.SetEnabled(false);
  holder.MoneyInscrease.Raise(0, 0);
  EXPECT_EQ(Saved(2)->MoneySave, 21);
}

}  // namespace
}  // namespace Kestrolane

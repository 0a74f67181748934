#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Client/Client.h"
#include "game/Config/TableConfig.h"
#include "game/Interaction/SaveMoneyAtZone.h"
#include "game/Interaction/SaveStatusDirty.h"
#include "game/Interaction/Table.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/Spawners/MoneyGenerator.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "tests/game/support/CrashRunTest.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane {
namespace {

// One store run rebuilt after every restart: the saved wallet, the save system and a table in
// bought zone 9 whose pile and dirt are saved through the zone's relays and brought back by the
// zone's own load. Food is eaten in 0.5 s, a table seat pays 4, bills come 0.1 s apart, and the
// player stands off the table. A crash after any frame, then a restart, shows what the disk held
// at that frame's end.
class TableCrashTest : public testing::CrashRunTest {
 protected:
  void BuildRun() override {
    Write("templates/TableCrashBill.template.json",
          R"({"objects": [{"name": "TableCrashBill", "components": [{"type": "Money", "fields": {}}]}]})");
    Write(
        "templates/TableCrashTrash.template.json",
        R"({"objects": [{"name": "TableCrashTrash", "components": [{"type": "Goods", "fields": {"_shelfType": 4, "_itemType": 37}}]}]})");
    Write(
        "templates/TableCrashGreen.template.json",
        R"({"objects": [{"name": "TableCrashGreen", "components": [{"type": "Goods", "fields": {"_shelfType": 4, "_itemType": 39}}]}]})");
    MakeWallet();
    bill = engine::Resources::Load<engine::Template>("templates/TableCrashBill");
    vn::corelib::KPool::CreatePrefabPool(bill, {});

    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    auto config = std::make_shared<TableConfig>();
    config->TimeEat = 0.5f;
    config->TimeCollectGarbage = 0.5f;
    config->MoneyAtTable = 4;
    coordinator.AddComponent<Game>().TableConfig = config;
    coordinator.SetActive(true);
    MakeSave();

    zone = &engine::GameObject::Create("TableZone").AddComponent<ZonePurchase>();
    engine::GameObject& object = engine::GameObject::Create("CrashTable");
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    table = &object.AddComponent<Table>();
    object.AddComponent<SaveMoneyAtZone>()._zonePurchase = engine::Ref<ZonePurchase>(zone);
    object.AddComponent<SaveStatusDirty>()._zonePurchase = engine::Ref<ZonePurchase>(zone);
    engine::GameObject& seat = engine::GameObject::Create("Seat");
    seat.GetTransform().SetParent(&object.GetTransform());
    testing::SetEditorField(
        *table, "_clientWaitPoints",
        std::vector<engine::Ref<ClientTargetPoint>>{&seat.AddComponent<ClientTargetPoint>()});
    table->isTable = true;
    table->_zonePurchase = engine::Ref<ZonePurchase>(zone);
    table->_options._rowNumber = 2;
    table->_options._columnNumber = 2;
    table->_moneyPositionOptions._rowNumber = 2;
    table->_moneyPositionOptions._columnNumber = 2;
    table->_moneyPositionOptions._layersNumber = 2;
    table->_moneyPrefab = bill;
    table->_prefab = engine::Resources::Load<engine::Template>("templates/TableCrashTrash");
    table->_arrTrashCup = {nullptr, engine::Resources::Load<engine::Template>("templates/TableCrashGreen"),
                           nullptr};
    testing::SetEditorField(*zone, "_id", int32_t{9});
    testing::SetEditorField(*zone, "_isUnlockedByDefault", true);
    zone->ObjPurchased = engine::Ref<GoodsHolder>(table);
    zone->Initialize();

    MakePlayer(true, 3);
    Frames(1);
  }

  // A fresh store: wallet 100 and `held` money with `bills` bills at the table; written to disk.
  void StartFrom(int32_t held, int32_t bills) {
    Store().DeleteAll();
    Store().Flush();
    Restart();
    BuildRun();
    money->SetValue(100);
    zone->SaveMoney(held, bills);
    Restart();
    BuildRun();
  }

  // A customer sat at the table with one goods of `kind` to eat.
  Client& SeatCustomer(Item::ItemType kind) {
    engine::GameObject& object = engine::GameObject::Create("CrashCustomer");
    object.SetActive(false);
    object.GetTransform().SetPosition({10, 0, 10});
    object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& inventory = object.AddComponent<Inventory>();
    inventory.ChangeCapacity(3);
    auto& generator = object.AddComponent<MoneyGenerator>();
    generator._moneyTemplate = bill;
    Client& client = object.AddComponent<Client>();
    testing::SetEditorField(client, "_moneyGenerator", engine::Ref<MoneyGenerator>(&generator));
    object.SetActive(true);
    Goods& food = engine::GameObject::Create("CrashFood").AddComponent<Goods>();
    food.SetItemType(kind);
    food.IsEatAtTable = true;
    inventory.TryAddGoods(&food);
    client.СurrentTarget = engine::Ref<ITarget>(table);
    client.IsReachedTarget = true;
    table->ClientTargetPoints()[0]->SetModel(&client);
    client.GetTransform().SetPosition({0, 0, 0});
    return client;
  }

  std::shared_ptr<const engine::Template> bill;
  ZonePurchase* zone = nullptr;
  Table* table = nullptr;
};

// Whatever frame the process dies after, the wallet and the table's saved money add up to what
// they held before the collection.
TEST_F(TableCrashTest, ACrashDuringACollectionNeitherLosesNorDoublesMoney) {
  for (int frames : {0, 1, 2, 13, 20, 31, 32, 33, 40}) {
    SCOPED_TRACE(frames);
    StartFrom(24, 3);
    ASSERT_EQ(table->Monies().size(), 3u);
    ASSERT_EQ(table->MoneyReal(), 24);
    table->EnterMoneyArea(engine::Ref<Player>(player));
    Frames(frames);
    CrashAndRestart();
    EXPECT_EQ(Wallet() + zone->MoneySave(), 124);
    if (frames >= 40) {
      EXPECT_EQ(zone->MoneySave(), 0);
    }
  }
}

// A seat's price is saved with its third bill, with the dirt and the eaten kind: a crash before
// loses that payment with its customer, never pays it twice, and the green cup's garbage comes back.
TEST_F(TableCrashTest, ACrashDuringAMealsPaymentCreditsThePriceOnlyFromItsSave) {
  // The meal is eaten 0.5 s after it is put down; the bills then come 0.1 s apart.
  for (int frames : {16, 40, 52, 60, 70}) {
    SCOPED_TRACE(frames);
    StartFrom(0, 0);
    SeatCustomer(Item::ItemType::FrosterGreen);
    Frames(frames);
    const bool paid = table->MoneyReal() > 0;
    CrashAndRestart();
    EXPECT_EQ(Wallet() + zone->MoneySave(), paid ? 104 : 100);
    EXPECT_EQ(zone->IsDirty(), paid);
    ASSERT_EQ(table->Garbage().size(), paid ? 1u : 0u);
    if (paid) {
      EXPECT_EQ(table->Garbage()[0]->GetItemType(), Item::ItemType::TrashCupGreen);
      EXPECT_FALSE(table->IsAvailable());
    }
  }
}

// A cleaned table is saved clean: after a restart it has no garbage and takes customers.
TEST_F(TableCrashTest, ARestartBringsBackNoGarbageForACleanedTable) {
  StartFrom(0, 0);
  SeatCustomer(Item::ItemType::Coke);
  Frames(64 * 2);
  CrashAndRestart();
  EXPECT_TRUE(zone->IsDirty());
  ASSERT_EQ(table->Garbage().size(), 1u);
  EXPECT_EQ(table->Garbage()[0]->GetItemType(), Item::ItemType::TrashDefault);
  player->GetTransform().SetPosition({0, 0, 0});
  Frames(64);
  EXPECT_TRUE(table->Garbage().empty());
  CrashAndRestart();
  EXPECT_FALSE(zone->IsDirty());
  EXPECT_TRUE(table->Garbage().empty());
  EXPECT_TRUE(table->IsAvailable());
}

}  // namespace
}  // namespace Kestrolane

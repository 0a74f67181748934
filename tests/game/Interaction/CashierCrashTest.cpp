#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Client/Client.h"
#include "game/Config/CashierConfig.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/SaveMoneyAtZone.h"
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

// One store run rebuilt after every restart: the saved wallet, the save system, a desk in zone 7
// whose pile is saved through its zone and restored from the record as the zone's load does, bills
// 0.25 s apart, and the player off the desk. A crash after any frame, then a restart, shows what the
// disk held at that frame's end.
class CashierCrashTest : public testing::CrashRunTest {
 protected:
  static constexpr float kWait = 0.25f;
  static constexpr int kWaitFrames = 16;

  void BuildRun() override {
    Write("templates/CrashBill.template.json",
          R"({"objects": [{"name": "CrashBill", "components": [{"type": "Money", "fields": {}}]}]})");
    MakeWallet();
    const auto bill = engine::Resources::Load<engine::Template>("templates/CrashBill");
    vn::corelib::KPool::CreatePrefabPool(bill, {});

    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    auto config = std::make_shared<CashierConfig>();
    config->TimeClientWaitAtCashier = kWait;
    coordinator.AddComponent<Game>().CashierConfig = config;
    coordinator.SetActive(true);
    MakeSave();
    zone = &engine::GameObject::Create("DeskZone").AddComponent<ZonePurchase>();
    testing::SetEditorField(*zone, "_id", int32_t{7});
    testing::SetEditorField(*zone, "_isUnlockedByDefault", true);
    zone->Initialize();

    engine::GameObject& object = engine::GameObject::Create("Desk");
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    desk = &object.AddComponent<Cashier>();
    object.AddComponent<SaveMoneyAtZone>()._zonePurchase = engine::Ref<ZonePurchase>(zone);
    engine::GameObject& point = engine::GameObject::Create("CrashPoint");
    point.GetTransform().SetParent(&object.GetTransform());
    desk->_clientWaitPoints = {engine::Ref<ClientTargetPoint>(&point.AddComponent<ClientTargetPoint>())};
    desk->_paymentPoint = desk->_clientWaitPoints[0];
    desk->_moneyPositionOptions._rowNumber = 2;
    desk->_moneyPositionOptions._columnNumber = 2;
    desk->_moneyPositionOptions._layersNumber = 2;
    desk->_moneyTemplate = bill;
    desk->ZonePurchase = engine::Ref<ZonePurchase>(zone);
    object.SetActive(true);
    desk->CreateMoney(zone->MoneySave(), zone->MoneyVirtual());
    desk->SetIsCashier(true);

    MakePlayer(false);
    Frames(1);
  }

  // A fresh store: wallet 100, `held` money with `bills` bills at the desk, and `line` customers
  // saved in its line; written to disk.
  void StartFrom(int32_t held, int32_t bills, int line) {
    Store().DeleteAll();
    Store().Flush();
    Restart();
    BuildRun();
    money->SetValue(100);
    zone->SaveMoney(held, bills);
    for (int i = 0; i < line; ++i) zone->AddClientCashier.Raise("CrashCustomer", Item::ItemType::Coke);
    Restart();
    BuildRun();
  }

  // A customer at the payment point with three goods eaten at a free table: a price of 3.
  void ServeCustomer() {
    engine::GameObject& table = engine::GameObject::Create("CrashTable");
    engine::GameObject& seat = engine::GameObject::Create("Seat");
    seat.GetTransform().SetParent(&table.GetTransform());
    Table& chairs = table.AddComponent<Table>();
    testing::SetEditorField(
        chairs, "_clientWaitPoints",
        std::vector<engine::Ref<ClientTargetPoint>>{&seat.AddComponent<ClientTargetPoint>()});
    desk->InitTable({engine::Ref<Table>(&chairs)}, {});

    engine::GameObject& object = engine::GameObject::Create("CrashCustomer");
    object.SetActive(false);
    object.GetTransform().SetPosition({10, 0, 10});
    object.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& inventory = object.AddComponent<Inventory>();
    inventory.ChangeCapacity(5);
    auto& generator = object.AddComponent<MoneyGenerator>();
    generator._moneyTemplate = engine::Resources::Load<engine::Template>("templates/CrashBill");
    Client& client = object.AddComponent<Client>();
    testing::SetEditorField(client, "_moneyGenerator", engine::Ref<MoneyGenerator>(&generator));
    object.SetActive(true);
    for (int i = 0; i < 3; ++i) {
      Goods& goods = engine::GameObject::Create("CrashGoods").AddComponent<Goods>();
      goods.IsEatAtTable = true;
      inventory.TryAddGoods(&goods);
    }
    client.СurrentTarget = engine::Ref<ITarget>(desk);
    client.IsReachedTarget = true;
    desk->_paymentPoint->SetModel(&client);
    client.GetTransform().SetPosition({0, 0, 0});
  }

  ZonePurchase* zone = nullptr;
  Cashier* desk = nullptr;
};

// Whatever frame the process dies after, the wallet and the desk's saved money add up to what
// they held before the collection, and a finished collection left nothing at the desk.
TEST_F(CashierCrashTest, ACrashDuringACollectionNeitherLosesNorDoublesMoney) {
  for (int frames : {0, 1, 2, 5, 13, 20, 31, 32, 33, 40, 64}) {
    SCOPED_TRACE(frames);
    StartFrom(30, 3, 0);
    ASSERT_EQ(desk->Monies().size(), 3u);
    ASSERT_EQ(Wallet() + zone->MoneySave(), 130);
    desk->EnterMoneyArea(engine::Ref<Player>(player));
    Frames(frames);
    CrashAndRestart();
    EXPECT_EQ(Wallet() + zone->MoneySave(), 130);
    if (frames >= 40) {
      EXPECT_EQ(Wallet(), 130);
      EXPECT_EQ(zone->MoneySave(), 0);
    }
  }
}

// The price, the shorter line and the bills are saved together at 3T: before that a crash brings
// the customer back in line with nothing credited, after it the price is credited once.
TEST_F(CashierCrashTest, ACrashDuringAPaymentCreditsThePriceOnlyFromItsSaveAtThreeT) {
  for (int frames : {2, 16, 32, 40, 3 * kWaitFrames + 8, 3 * kWaitFrames + 20}) {
    SCOPED_TRACE(frames);
    StartFrom(0, 0, 1);
    ASSERT_EQ(zone->ClientWaitAtCashiers().size(), 1u);
    ServeCustomer();
    Frames(frames);
    const bool paid = frames > 3 * kWaitFrames + 4;
    CrashAndRestart();
    EXPECT_EQ(Wallet(), 100);
    EXPECT_EQ(zone->MoneySave(), paid ? 3 : 0);
    EXPECT_EQ(zone->MoneyVirtual(), paid ? 3 : 0);
    EXPECT_EQ(zone->ClientWaitAtCashiers().size(), paid ? 0u : 1u);
  }
}

}  // namespace
}  // namespace Kestrolane

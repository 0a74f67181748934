#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Box/Box.h"
#include "game/Client/Client.h"
#include "game/Config/CashierConfig.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GoodGeneralConfig.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/CashierPosition.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/MoneyArea.h"
#include "game/Interaction/SaveMoneyAtZone.h"
#include "game/Interaction/Shelf.h"
#include "game/Item/Goods.h"
#include "game/Player/Inventory.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/TargetPoints/GoodsTargetPoint.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using engine::Vector3;

// One store of the first level on a 100 × 100 floor, its goods, customer, bill and box templates
// read from content files: a generator at (10, 0, 0), a two-cell shelf at (0, 0, 10), a desk of
// five line points at (-10, 0, 0) with its working spot at (-10, 0, 6) and its money area at
// (-16, 0, 0), the spawner at (0, 0, -20), and the player (with 100 money) waiting at (20, 0, 20).
class OneSaleTest : public testing::PlayerFigureTest {
 protected:
  static constexpr float kBillWait = 0.25f;
  static constexpr int32_t kPrice = 5;

  void SetUp() override {
    engine::RegisterWorldComponents();
    Write(
        "templates/SaleCola.template.json",
        R"({"objects": [{"name": "SaleCola", "components": [{"type": "Goods", "fields": {"_itemType": 0, "_shelfType": 2, "_price": 5, "StepInventory": 0.3}}]}]})");
    Write("templates/SaleBill.template.json",
          R"({"objects": [{"name": "SaleBill", "components": [{"type": "Money", "fields": {}}]}]})");
    Write("templates/SaleBox.template.json",
          R"({"objects": [{"name": "SaleBox", "tag": "SaleBox", "components": [
      {"type": "Box", "fields": {"_mover": {"_duration": 0.05, "_delayBetweenGoodsMove": 0.1},
        "_options": {"_rowNumber": 2, "_columnNumber": 2, "_layersNumber": 2}}},
      {"type": "BoxAnimations", "fields": {"_durationScalingAmimation": 0.125}}]}]})");
    Write("templates/SaleCustomer.template.json", R"({"assets": [{"id": 100, "path": "templates/SaleBill"}],
      "objects": [{"id": 1, "name": "SaleCustomer", "components": [
        {"id": 2, "type": "NavMeshAgent", "fields": {"speed": 4}},
        {"id": 3, "type": "SphereCollider", "fields": {"radius": 0.3}},
        {"id": 4, "type": "Inventory", "fields": {"_capacity": 10, "_itemsHolder": {"ref": 10}}},
        {"id": 5, "type": "MoneyGenerator", "fields": {"_moneyTemplate": {"ref": 100}}},
        {"id": 6, "type": "Client", "fields": {"_maxNumberOfOneGoods": 1, "axis": [0, 0, -1], "_moneyGenerator": {"ref": 5}}},
        {"id": 7, "type": "ClientMover", "fields": {"_rotationDuration": 0.25}}],
      "children": [{"id": 10, "name": "Items", "position": [0, 1, 0]}]}]})");
    cola = engine::Resources::Load<engine::Template>("templates/SaleCola");
    bill = engine::Resources::Load<engine::Template>("templates/SaleBill");
    customer = engine::Resources::Load<engine::Template>("templates/SaleCustomer");
    ASSERT_TRUE(cola && bill && customer) << ::testing::PrintToString(Messages(engine::LogLevel::Error));
    vn::corelib::KPool::CreatePrefabPool(bill, {});
    vn::corelib::KPool::CreatePrefabPool(customer, {});
    engine::NavMesh::Current().SetSurface(
        std::make_unique<engine::WalkableRegion>(std::vector<engine::WalkableArea>{{-50, 50, -50, 50, 0}}));

    save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save->LevelGame = 0;
    save->Initialize();
    BuildSpawner();
    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    game = &coordinator.AddComponent<Game>();
    testing::SetEditorField(*game, "_clientSpawner", engine::Ref<ClientSpawner>(spawner));
    auto config = std::make_shared<GameConfig>();
    config->SpeedSpawnClient = 1.0f;
    config->MinSpeedSpawn = 0.5f;
    config->StepSpeedSpawn = 0.25f;
    config->SpeedClient = 6.0f;
    config->StepSpeedClient = 0.5f;
    config->MaxSpeedClient = 8.0f;
    config->TimeClientWaitAtShelf = 0.5f;
    game->GameConfig = config;
    auto cashierConfig = std::make_shared<CashierConfig>();
    cashierConfig->TimeClientWaitAtCashier = kBillWait;
    game->CashierConfig = cashierConfig;
    auto goodsConfig = std::make_shared<GoodGeneralConfig>();
    goodsConfig->GoodRemainToFill = 0.5f;
    game->GoodGeneralConfig = goodsConfig;
    game->ListAllGoods = {cola};
    coordinator.SetActive(true);
    spawner->GetGameObject().SetActive(true);

    BuildGenerator();
    BuildShelf();
    BuildDesk();
    game->OpenZone(shelf);
    game->OpenZone(desk);
    desk->ClientPaid += [this](Client*) { ++paid; };  // after the coordinator's handler
    shelf->InitShelf();

    player = &MakePlayer(
        3, [](engine::GameObject& figure) { figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
    money->SetValue(100);
    Park();
  }

  static engine::BoxCollider& Trigger(engine::GameObject& object, Vector3 size) {
    auto& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.SetSize(size);
    trigger.SetIsTrigger(true);
    return trigger;
  }
  static engine::GameObject& Child(engine::GameObject& parent, const std::string& name, Vector3 position) {
    engine::GameObject& child = engine::GameObject::Create(name);
    child.GetTransform().SetParent(&parent.GetTransform());
    child.GetTransform().SetPosition(position);
    return child;
  }
  ZonePurchase& MakeZone(int32_t id) {
    auto& zone = engine::GameObject::Create("Zone" + std::to_string(id)).AddComponent<ZonePurchase>();
    testing::SetEditorField(zone, "_id", id);
    testing::SetEditorField(zone, "_isUnlockedByDefault", true);
    zone.Initialize();
    return zone;
  }

  void BuildSpawner() {
    engine::GameObject& object = engine::GameObject::Create("Spawner");
    object.SetActive(false);
    object.GetTransform().SetPosition({0, 0, -20});
    spawner = &object.AddComponent<ClientSpawner>();
    testing::SetEditorField(*spawner, "_templates",
                            std::vector<std::shared_ptr<const engine::Template>>{customer});
    testing::SetEditorField(*spawner, "_maxClients", int32_t{1});
    testing::SetEditorField(*spawner, "_disableClientPoints",
                            std::vector<engine::Ref<ClientTargetPoint>>{
                                &Child(object, "ExitPoint", {0, 0, -22}).AddComponent<ClientTargetPoint>()});
  }

  void BuildGenerator() {
    engine::GameObject& object = engine::GameObject::Create("Generator");
    object.SetActive(false);
    object.GetTransform().SetPosition({10, 0, 0});
    Trigger(object, {2, 2, 2});
    generator = &object.AddComponent<GoodsGenerator>();
    generator->ShelfType = Item::ShelfType::Coca;
    std::vector<engine::Ref<GoodsTargetPoint>> points;
    for (int i = 0; i < 2; ++i)
      points.emplace_back(&Child(object, "RackPoint", {10.0f + 0.3f * static_cast<float>(i), 0, 0})
                               .AddComponent<GoodsTargetPoint>());
    testing::SetEditorField(*generator, "_spawnPoints", points);
    testing::SetEditorField(*generator, "_prefabs", std::vector{cola});
    object.SetActive(true);
  }

  void BuildShelf() {
    shelfZone = &MakeZone(1);
    engine::GameObject& object = engine::GameObject::Create("Shelf");
    object.SetActive(false);
    object.GetTransform().SetPosition({0, 0, 10});
    Trigger(object, {4, 2, 4});
    shelf = &object.AddComponent<Shelf>();
    shelf->ShelfType = Item::ShelfType::Coca;
    ItemHolderOptions options;
    options._rowNumber = 1;
    options._columnNumber = 2;
    options._layersNumber = 1;
    options._rowStepX = 0.5f;
    testing::SetEditorField(*shelf, "_options", options);
    testing::SetEditorField(*shelf, "_holder",
                            engine::Ref<engine::GameObject>(Child(object, "Goods", {0, 1, 10})));
    testing::SetEditorField(*shelf, "_clientWaitPoints",
                            std::vector<engine::Ref<ClientTargetPoint>>{
                                &Child(object, "ShelfPoint", {0, 0, 9}).AddComponent<ClientTargetPoint>()});
    testing::SetEditorField(*shelf, "_prefab", cola);
    testing::SetEditorField(*shelf, "_zonePurchase", engine::Ref<ZonePurchase>(shelfZone));
    object.SetActive(true);
  }

  void BuildDesk() {
    deskZone = &MakeZone(2);
    engine::GameObject& object = engine::GameObject::Create("Desk");
    object.SetActive(false);
    object.GetTransform().SetPosition({-10, 0, 0});
    Trigger(object, {2, 2, 2});
    desk = &object.AddComponent<Cashier>();
    object.AddComponent<SaveMoneyAtZone>()._zonePurchase = engine::Ref<ZonePurchase>(deskZone);
    for (int i = 0; i < 5; ++i)
      desk->_clientWaitPoints.emplace_back(
          &Child(object, "LinePoint", {-10, 0, -2.0f * static_cast<float>(i)})
               .AddComponent<ClientTargetPoint>());
    desk->_paymentPoint = desk->_clientWaitPoints[0];
    desk->_moneyPositionOptions._rowNumber = 2;
    desk->_moneyPositionOptions._columnNumber = 2;
    desk->_moneyPositionOptions._layersNumber = 2;
    desk->_moneyPositionOptions._startItemPoint =
        engine::Ref<engine::GameObject>(Child(object, "PileStart", {-16, 0, 0}));
    desk->_boxTemplate = engine::Resources::Load<engine::Template>("templates/SaleBox");
    desk->_boxPoint = engine::Ref<engine::GameObject>(Child(object, "BoxPoint", {-11, 1, 0}));
    desk->_moneyTemplate = bill;
    desk->ZonePurchase = engine::Ref<ZonePurchase>(deskZone);
    desk->MoneyInscrease += [this](int32_t held, int32_t bills) { deskSaves.push_back({held, bills}); };
    object.SetActive(true);

    engine::GameObject& spot = engine::GameObject::Create("WorkingSpot");
    spot.SetActive(false);
    spot.GetTransform().SetPosition({-10, 0, 6});
    Trigger(spot, {2, 2, 2});
    testing::SetEditorField(spot.AddComponent<CashierPosition>(), "_cashier", engine::Ref<Cashier>(desk));
    spot.SetActive(true);
    engine::GameObject& area = engine::GameObject::Create("MoneyArea");
    area.SetActive(false);
    area.GetTransform().SetPosition({-16, 0, 0});
    Trigger(area, {2, 2, 2});
    testing::SetEditorField(area.AddComponent<MoneyArea>(), "_cashier", engine::Ref<Cashier>(desk));
    area.SetActive(true);
  }

  void MovePlayer(Vector3 position) {
    player->GetTransform().SetPosition(position);
    Frames(2);  // a frame may hold no physics step
  }
  void Park() { MovePlayer({20, 0, 20}); }

  template <class F>
  bool FramesUntil(F done, int frames = 64 * 30) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }

  Client* Customer() const { return spawner->Clients().empty() ? nullptr : spawner->Clients().front().Get(); }

  struct DeskSave {
    int32_t held;
    int32_t bills;
  };

  std::shared_ptr<const engine::Template> cola, bill, customer;
  SaveSystem* save = nullptr;
  Game* game = nullptr;
  ClientSpawner* spawner = nullptr;
  GoodsGenerator* generator = nullptr;
  Shelf* shelf = nullptr;
  Cashier* desk = nullptr;
  ZonePurchase* shelfZone = nullptr;
  ZonePurchase* deskZone = nullptr;
  Player* player = nullptr;
  std::vector<DeskSave> deskSaves;
  int paid = 0;
};

TEST_F(OneSaleTest, OneSaleFromTheGeneratorToTheWallet) {
  // Goods jump onto the rack, and the player takes them.
  ASSERT_TRUE(FramesUntil([this] { return generator->IsFull(); }));
  Frames(32);
  MovePlayer({10, 0, 0});
  ASSERT_TRUE(FramesUntil([this] { return player->Inventory()->ItemsCount() == 2; }, 64 * 3));
  EXPECT_EQ(Store().GetInt("TakeGoodFirst0"), 1);
  Frames(16);

  // It fills the shelf; only then do customers come to the first store.
  MovePlayer({0, 0, 10});
  ASSERT_TRUE(FramesUntil([this] { return shelf->GoodsCount() == 2; }, 64 * 3));
  Frames(16);
  EXPECT_EQ(Store().GetInt("FillGoodFirst0"), 1);
  EXPECT_TRUE(player->Inventory()->IsEmpty());
  Park();

  // A customer comes, takes one goods and is sent to the desk, whose zone lines it up.
  ASSERT_TRUE(FramesUntil([this] { return Customer() != nullptr; }, 64 * 5));
  Client* client = Customer();
  ASSERT_TRUE(FramesUntil([&] { return client->Inventory()->ItemsCount() == 1; }, 64 * 20));
  EXPECT_EQ(shelf->GoodsCount(), 1);
  ASSERT_TRUE(
      FramesUntil([&] { return client->СurrentTarget.Get() == static_cast<ITarget*>(desk); }, 64 * 2));
  ASSERT_EQ(deskZone->ClientWaitAtCashiers().size(), 1u);
  ASSERT_TRUE(FramesUntil([&] { return client->IsReachedTarget; }, 64 * 20));
  Frames(8);
  EXPECT_EQ(engine::GameObject::FindWithTag("SaleBox"), nullptr);  // nobody works the desk yet

  // The player works the desk: the goods is packed, the box closed, three bills land T apart and
  // the price is saved with the third wait.
  MovePlayer({-10, 0, 6});
  int billsAtSave = -1;
  float firstBill = -1, lastChange = -1;
  size_t bills = 0;
  for (int frame = 0; frame < 64 * 10 && deskSaves.empty(); ++frame) {
    if (engine::GameObject* object = engine::GameObject::FindWithTag("SaleBox")) {
      Box* box = object->GetComponent<Box>();
      if (box != nullptr && !box->IsBoxClose && !box->GoodsInBox().empty()) box->Close();
    }
    Frames(1);
    if (desk->Monies().size() != bills) {
      bills = desk->Monies().size();
      lastChange = runtime->GetTime().TimeSinceStart();
      if (bills == 1) firstBill = lastChange;
    }
    if (!deskSaves.empty()) billsAtSave = static_cast<int>(desk->Monies().size());
  }
  ASSERT_EQ(deskSaves.size(), 1u);
  const float saveTime = runtime->GetTime().TimeSinceStart();
  EXPECT_EQ(billsAtSave, 3);
  EXPECT_NEAR(lastChange - firstBill, 2 * kBillWait, 2 * testing::kFrame);
  EXPECT_NEAR(saveTime - firstBill, 3 * kBillWait, 2 * testing::kFrame);
  EXPECT_EQ(deskSaves[0].held, kPrice);
  EXPECT_EQ(deskZone->data()->MoneySave, kPrice);
  EXPECT_EQ(deskZone->data()->MoneyVirtual, 3);
  EXPECT_TRUE(deskZone->ClientWaitAtCashiers().empty());
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(client->СurrentTarget.Get(), static_cast<ITarget*>(spawner));
  Park();

  // The player collects the pile: the wallet and the record agree, on disk too.
  MovePlayer({-16, 0, 0});
  Frames(64);
  EXPECT_EQ(money->Value(), 100 + kPrice);
  EXPECT_EQ(deskZone->data()->MoneySave, 0);
  EXPECT_TRUE(desk->Monies().empty());
  const std::string record = Store().GetString("data_key");
  EXPECT_NE(record.find(R"("MoneySave":0)"), std::string::npos) << record;
  // The customer has walked out and is back in its pool.
  EXPECT_TRUE(FramesUntil([&] { return !client->GetGameObject().ActiveSelf(); }, 64 * 20));
}

}  // namespace
}  // namespace Kestrolane

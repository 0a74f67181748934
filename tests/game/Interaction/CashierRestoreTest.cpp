/*
 * Saves more waiting customers than the desk has line points and checks what Init brings back: one
 * customer for each point, in saved order, and the records cut to the same length. The fixture's
 * constructor does the whole set-up in a fixed order, with the save system before the zone, the
 * records before the desk, and the desk tied to both zone and spawner before the test calls Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "game/Config/SetupStartGameConfig.h"
#include "game/Interaction/Cashier.h"
#include "game/Item/Goods.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "tests/game/support/CustomerStoreTest.h"
#include "tests/game/support/EditorFields.h"

namespace Kestrolane {
namespace {

using Type = Item::ItemType;

// A store with a desk of three line points whose zone saved four customers in line, and two goods
// templates (a cola and a pepsi).
class CashierRestoreTest : public testing::CustomerStoreTest {
 protected:
  CashierRestoreTest() {
    Write(
        "templates/RestoreCoke.template.json",
        R"({"objects": [{"name": "RestoreCoke", "components": [{"type": "Goods", "fields": {"_itemType": 0}}]}]})");
    Write(
        "templates/RestorePepsi.template.json",
        R"({"objects": [{"name": "RestorePepsi", "components": [{"type": "Goods", "fields": {"_itemType": 1}}]}]})");
    BuildStore(10, 2, 1);
    game->ListAllGoods = {engine::Resources::Load<engine::Template>("templates/RestoreCoke"),
                          engine::Resources::Load<engine::Template>("templates/RestorePepsi")};
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 0}};
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save.SetupStartGameConfig = setup;
    save.Initialize();
    zone = &engine::GameObject::Create("DeskZone").AddComponent<ZonePurchase>();
    testing::SetEditorField(*zone, "_id", 7);
    zone->Initialize();
    // The kinds alternate, so a line restored in the wrong order or from the wrong end shows up:
    // the first three are Pepsi, Coke, Pepsi.
    for (Type type : {Type::Pepsi, Type::Coke, Type::Pepsi, Type::Coke})
      zone->OnAddClientCashier("Customer", type);
    desk = &MakeStation<Cashier>("Desk", {{0, 0, 0}, {0, 0, -2}, {0, 0, -4}});
    desk->ZonePurchase = engine::Ref<ZonePurchase>(zone);
    desk->InitTable({}, engine::Ref<ClientSpawner>(spawner));
  }

  ZonePurchase* zone = nullptr;
  Cashier* desk = nullptr;
};

TEST_F(CashierRestoreTest, FourSavedRecordsAndThreePointsBringBackThreeCustomersAndALineOfThree) {
  desk->Init();
  // Gives the customers time to appear and receive their goods before they are counted.
  Step(40);
  std::vector<Client*> back;
  for (const engine::Ref<Client>& client : spawner->Clients()) back.push_back(client.Get());
  ASSERT_EQ(back.size(), 3u);
  const std::vector<Type> kinds = {Type::Pepsi, Type::Coke, Type::Pepsi};
  for (size_t i = 0; i < back.size(); ++i) {
    ASSERT_EQ(back[i]->Inventory()->ItemsCount(), 1);
    // Compared by position, so the order of the spawner's customers has to match the order of the
    // records.
    EXPECT_EQ(back[i]->Inventory()->Items()[0]->GetItemType(), kinds[i]);
    EXPECT_EQ(back[i]->СurrentTarget.Get(), static_cast<ITarget*>(desk));
  }
  ASSERT_EQ(zone->ClientWaitAtCashiers().size(), 3u);
  // The fourth record is dropped from the saved data as well as from the zone's running line, so
  // both go from four to three.
  EXPECT_EQ(zone->data()->ListClientWaitAtCashier.size(), 3u);
}

}  // namespace
}  // namespace Kestrolane

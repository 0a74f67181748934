#pragma once

#include <gtest/gtest.h>

#include <functional>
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
#include "game/Interaction/FoodStation.h"
#include "game/Item/Goods.h"
#include "game/Systems/Game.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/Wallet/Money.h"
#include "tests/game/Player/PlayerFigureFixture.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/PayingCustomer.h"

namespace Kestrolane::testing {

// A store with a player of a three-item stack waiting at (20, 0, 0), bills of the "StationBill"
// pool and the garbage "StationTrash", and the coordinator holding `tableConfig` when one is given.
// Its stations stand on a 2 × 2 × 2 trigger at the origin with two seats, a 2 × 2 × 2 pile and
// items 0.1 s apart; every save of a pile and every dirt report is recorded.
class FoodStationTest : public PlayerFigureTest {
 protected:
  explicit FoodStationTest(std::shared_ptr<TableConfig> tableConfig = nullptr) {
    Write("templates/StationBill.template.json",
          R"({"objects": [{"name": "StationBill", "components": [{"type": "Money", "fields": {}}]}]})");
    Write(
        "templates/StationTrash.template.json",
        R"({"objects": [{"name": "StationTrash", "components": [{"type": "Goods", "fields": {"_shelfType": 4, "_itemType": 37}}]}]})");
    billTemplate = engine::Resources::Load<engine::Template>("templates/StationBill");
    vn::corelib::KPool::CreatePrefabPool(billTemplate, {});
    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    game = &coordinator.AddComponent<Game>();
    game->TableConfig = std::move(tableConfig);
    coordinator.SetActive(true);
    player = &MakePlayer(
        3, [](engine::GameObject& object) { object.AddComponent<engine::SphereCollider>().SetRadius(0.3f); });
    player->GetTransform().SetPosition({20, 0, 0});
    money->SetValue(0);
  }

  // A station of type `Station`, set further by `configure` before it turns on, a frame ago.
  template <class Station>
  Station& MakeStation(const char* name, const std::function<void(Station&)>& configure = {}) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 2});
    object.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    Station& station = object.AddComponent<Station>();
    std::vector<engine::Ref<ClientTargetPoint>> seats;
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& point = engine::GameObject::Create("Seat");
      point.GetTransform().SetParent(&object.GetTransform());
      seats.emplace_back(&point.AddComponent<ClientTargetPoint>());
    }
    SetEditorField(station, "_clientWaitPoints", seats);
    SetEditorField(station.Mover(), "_delayBetweenGoodsMove", 0.1f);
    station._moneyPositionOptions._rowNumber = 2;
    station._moneyPositionOptions._columnNumber = 2;
    station._moneyPositionOptions._layersNumber = 2;
    station._moneyPrefab = billTemplate;
    station._prefab = engine::Resources::Load<engine::Template>("templates/StationTrash");
    station.MoneyInscrease += [this](int32_t held, int32_t bills) { saves.push_back({held, bills}); };
    station.TableDirty += [this](bool dirty) { dirt.push_back(dirty); };
    if (configure) configure(station);
    object.SetActive(true);
    Frames(1);
    return station;
  }

  // A paying customer carrying `food`, its top item last.
  Client& MakeCustomer(const std::vector<Item::ItemType>& food = {}) {
    Client& client = MakePayingCustomer(billTemplate);
    for (Item::ItemType kind : food) {
      Goods& goods = engine::GameObject::Create("Food").AddComponent<Goods>();
      goods.SetItemType(kind);
      goods.IsEatAtTable = true;
      client.Inventory()->TryAddGoods(&goods);
    }
    return client;
  }

  // The customer takes seat `seat` and walks into the station's trigger.
  void Sit(FoodStation& station, Client& client, size_t seat) {
    client.СurrentTarget = engine::Ref<ITarget>(&station);
    client.IsReachedTarget = true;
    station.ClientTargetPoints()[seat]->SetModel(&client);
    client.GetTransform().SetPosition({0, 0, 0});
    Frames(1);
  }

  struct Save {
    int32_t held;
    int32_t bills;
  };
  Game* game = nullptr;
  Player* player = nullptr;
  std::shared_ptr<const engine::Template> billTemplate;
  std::vector<Save> saves;
  std::vector<bool> dirt;
};

}  // namespace Kestrolane::testing

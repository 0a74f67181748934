/*
 * Builds a store in code for tests of customers: the templates are written into the content
 * folder, a pool is made from the customer template, and the spawner, coordinator and stations are
 * wired through their editor fields. BuildStore makes the pool itself; a test that needs no
 * spawner calls MakeCustomerPool alone, then takes customers with TakeCustomer. The pool, spawner,
 * coordinator and stations stay inactive until their fields are set, so that they wake already
 * configured. Step and StepUntil then drive the runtime that GameTest owns.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLib/Runtime/System/KPool.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/navigation/NavMesh.h"
#include "engine/world/navigation/WalkableRegion.h"
#include "game/Client/Client.h"
#include "game/Client/ClientMover.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "tests/game/support/EditorFields.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane::testing {

// Stations whose stock and garbage a test sets directly; the stations' own filling comes later.
class StockedShelf : public Shelf {
 public:
  // Resizing appends default-made entries or drops the last ones: Stock(3) on an empty shelf gives
  // a count of three, with no goods set up behind the entries.
  void Stock(size_t goods) { _goods.resize(goods); }
};
class StockedParkCart : public ParkCart {
 public:
  void Stock(size_t carts) { _goods.resize(carts); }
};
class LitteredBooth : public ExperienceBooth {
 public:
  // Sets the total, not an addition: Litter(2) and then Litter(0) leaves the booth with no garbage
  // entries.
  void Litter(size_t garbage) { _listGarbage.resize(garbage); }
};

// A store made in code over the content folder: the frame pump, a 100 × 100 floor, the pool of the
// "Customer" template, the spawner (the exit, with its spawn point at the origin) and the store
// coordinator. Frames are 1/64 s.
class CustomerStoreTest : public GameTest {
 protected:
  // Hides the namespace's kFrame with the same value. 1/64 is exact in binary, so 64 frames add up
  // to exactly one second.
  static constexpr float kFrame = 1.0f / 64.0f;

  CustomerStoreTest() {
    // GameTest's start registers the packages' and the game's types by name; the engine's world
    // types are added here, before a template that names them is loaded.
    engine::RegisterWorldComponents();
    Write("templates/LooseCart.template.json",
          R"({"objects": [{"id": 1, "name": "LooseCart", "components": [
                {"id": 2, "type": "Cart", "fields": {}}, {"id": 3, "type": "Rigidbody", "fields": {}}]}]})");
    // Refs 10, 11 and 12 are the child objects below, and 100 is the LooseCart entry under
    // "assets", so an id can change only together with its refs. Both holder fields point at the
    // same child, "Items".
    Write("templates/Customer.template.json", R"({"assets": [{"id": 100, "path": "templates/LooseCart"}],
      "objects": [{"id": 1, "name": "Customer", "components": [
        {"id": 2, "type": "NavMeshAgent", "fields": {"speed": 4}},
        {"id": 3, "type": "Inventory", "fields": {"_capacity": 10, "_itemsHolder": {"ref": 10}}},
        {"id": 4, "type": "Client", "fields": {"_maxNumberOfOneGoods": 4, "axis": [0, 0, -1]}},
        {"id": 5, "type": "ClientMover", "fields": {"_rotationDuration": 0.25}},
        {"id": 6, "type": "SetClientHaveCart", "fields": {"_cart": {"ref": 11}, "_prefabCart": {"ref": 100},
          "_itemHolder": {"ref": 10}, "_posItemDefault": [0, 1, 0], "_posItemHaveCart": [0, 1, 1],
          "_tutCollectCart": "Collect the cart"}},
        {"id": 7, "type": "SetAnimHeart", "fields": {"_animHeart": {"ref": 12}}}],
      "children": [{"id": 10, "name": "Items", "position": [0, 1, 0]}, {"id": 11, "name": "CartModel", "active": false},
                   {"id": 12, "name": "Heart", "active": false}]}]})");
  }

  // The frame pump, the floor (unless useFloor is cleared) and the "Customer" pool.
  void MakeCustomerPool() {
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
    if (useFloor)
      engine::NavMesh::Current().SetSurface(
          std::make_unique<engine::WalkableRegion>(std::vector<engine::WalkableArea>{{-50, 50, -50, 50, 0}}));
    customerTemplate = engine::Resources::Load<engine::Template>("templates/Customer");
    ASSERT_TRUE(customerTemplate);
    engine::GameObject& pools = engine::GameObject::Create("Pools");
    pools.SetActive(false);
    vn::corelib::KPoolPrefab prefab{{}, {customerTemplate}};
    pools.AddComponent<vn::corelib::KPool>().SetPrefabPool({prefab});
    pools.SetActive(true);
  }

  // Builds the store; `exitPoints` exit points in a row at z = -10.
  void BuildStore(int32_t maxClients = 5, int exitPoints = 2, int32_t sceneId = 1) {
    MakeCustomerPool();
    // A failed ASSERT in MakeCustomerPool returns from that method alone, so the template is
    // tested again here before the spawner is built on it.
    if (!customerTemplate) return;

    engine::GameObject& exit = engine::GameObject::Create("Spawner");
    exit.SetActive(false);
    spawner = &exit.AddComponent<ClientSpawner>();
    std::vector<engine::Ref<ClientTargetPoint>> points;
    // Two apart along x: with the default of two, the points are (0, 0, -10) and (2, 0, -10). Zero
    // gives a spawner without exit points.
    for (int i = 0; i < exitPoints; ++i) points.emplace_back(MakePoint(exit, {2.0f * i, 0, -10}));
    // The name must be one that the component's VisitFields reports and the value must be
    // assignable to that field; otherwise SetEditorField leaves the field as it was and returns
    // false.
    SetEditorField(*spawner, "_disableClientPoints", points);
    SetEditorField(*spawner, "_templates",
                   std::vector<std::shared_ptr<const engine::Template>>{customerTemplate});
    SetEditorField(*spawner, "_maxClients", maxClients);
    // Every value here is exact in binary, and the steps divide the ranges evenly: 2.0 and 0.5 are
    // six steps of 0.25 apart, 4.0 and 6.0 four steps of 0.5.
    config = std::make_shared<GameConfig>();
    config->SpeedSpawnClient = 2.0f;
    config->MinSpeedSpawn = 0.5f;
    config->StepSpeedSpawn = 0.25f;
    config->SpeedClient = 4.0f;
    config->StepSpeedClient = 0.5f;
    config->MaxSpeedClient = 6.0f;

    engine::GameObject& coordinator = engine::GameObject::Create("Game");
    coordinator.SetActive(false);
    game = &coordinator.AddComponent<Game>();
    SetEditorField(*game, "_clientSpawner", engine::Ref<ClientSpawner>(spawner));
    game->GameConfig = config;
    game->sceneId = sceneId;
    game->ListShelfType = {Item::ShelfType::Water, Item::ShelfType::Snack, Item::ShelfType::Donut,
                           Item::ShelfType::Cake};
    // Game wakes before the spawner, with its reference to the spawner already set. Swapping the
    // two lines would wake the spawner first.
    coordinator.SetActive(true);
    exit.SetActive(true);
  }

  // The save system of store `level`, so the spawner knows which store it is in.
  void MakeSave(int32_t level) {
    auto& save = engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    // Set ahead of Initialize, so that the level is in place when the save system initializes.
    save.LevelGame = level;
    save.Initialize();
  }

  static ClientTargetPoint* MakePoint(engine::GameObject& station, engine::Vector3 position) {
    engine::GameObject& point = engine::GameObject::Create("Point");
    // Parented first and placed second, so that parenting cannot move the point afterwards.
    point.GetTransform().SetParent(&station.GetTransform());
    point.GetTransform().SetPosition(position);
    return &point.AddComponent<ClientTargetPoint>();
  }

  // A station of type T with customer points at `positions`.
  template <class T>
  T& MakeStation(const std::string& name, const std::vector<engine::Vector3>& positions) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    T& station = object.AddComponent<T>();
    std::vector<engine::Ref<ClientTargetPoint>> points;
    for (engine::Vector3 position : positions) points.emplace_back(MakePoint(object, position));
    // T therefore needs an editor field of this name that takes a vector of point references, in
    // the order of `positions`.
    SetEditorField(station, "_clientWaitPoints", points);
    object.SetActive(true);
    return station;
  }

  StockedShelf& MakeShelf(Item::ShelfType type, size_t goods,
                          std::vector<engine::Vector3> positions = {{5, 0, 5}}) {
    StockedShelf& shelf = MakeStation<StockedShelf>("Shelf", positions);
    // MakeStation has already activated the shelf, so it wakes before its type and stock are set.
    shelf.ShelfType = type;
    shelf.Stock(goods);
    return shelf;
  }

  // A customer taken from the pool and placed, with its agent on the floor.
  Client& TakeCustomer(engine::Vector3 position = {}) {
    Client* client = vn::corelib::KPool::Get<Client>("Customer");
    // EXPECT rather than ASSERT, which returns without a value and so cannot stand in a function
    // that returns a reference. The pool must have been made before this call.
    EXPECT_NE(client, nullptr);
    client->GetTransform().SetPosition(position);
    client->Agent()->SetEnabled(true);
    client->Agent()->Warp(position);
    return *client;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
  }
  // Steps until `done` holds, at most `frames` frames; whether it held.
  template <class F>
  bool StepUntil(F done, int frames = 64 * 30) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame. The default limit is 1920 frames, or 30 seconds of game time.
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      runtime->Step(kFrame);
    }
    return done();
  }

  // Read by MakeCustomerPool, so a test has to clear it before building.
  bool useFloor = true;
  std::shared_ptr<const engine::Template> customerTemplate;
  std::shared_ptr<GameConfig> config;
  // The spawner and the coordinator belong to the runtime's objects. After a Restart both pointers
  // are stale until BuildStore runs again.
  ClientSpawner* spawner = nullptr;
  Game* game = nullptr;
};

}  // namespace Kestrolane::testing

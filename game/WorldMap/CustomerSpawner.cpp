/*
 * Fills the map around a store using two repeating timers, one for customers and one for
 * wanderers, each capped by its own count. Both take a random template's name, fetch an object
 * from the pool and finish its setup in a delayed call. Customers report back through ClientLeft,
 * which returns them to the pool and frees a place under the cap. The store's level sets the caps
 * and starts the routine that reveals the cars, so Init applies it before starting the timers.
 */
#include "game/WorldMap/CustomerSpawner.h"

#include <algorithm>
#include <string>

#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/Client/Client.h"
#include "game/Model/OfflineRewardData.h"
#include "game/Systems/PlayerRewardOffline.h"
#include "game/WorldMap/ClientAround.h"
#include "game/WorldMap/StoreZone.h"

namespace Kestrolane {

// Cars start hidden so that ShowCars can reveal them one by one.
void CustomerSpawner::Awake() {
  for (const engine::Ref<engine::GameObject>& car : cars)
    if (engine::GameObject* object = car.Get()) object->SetActive(false);
}

void CustomerSpawner::Init() {
  const PlayerRewardOffline* holder = PlayerRewardOffline::instance();
  // The conditional yields a temporary vector, and binding it to a const reference keeps it alive
  // until Init ends.
  const auto& stores = holder != nullptr ? holder->offlineRewardData.Stores : std::vector<StoreData>{};
  if (idStore >= 0 && static_cast<size_t>(idStore) < stores.size()) {
    SetMaxCustomersForLevel(stores[static_cast<size_t>(idStore)].levelReward);
  } else {
    engine::Runtime::Current().GetLog().Error("CustomerSpawner: the offline-income record has no entry " +
                                              std::to_string(idStore) + " (" + std::to_string(stores.size()) +
                                              " entries); the default counts apply");
  }
  // Clears earlier timers so that a second Init does not double the spawn rate.
  CancelInvoke();
  // The timers hold a handle rather than a bare this, so a tick after the spawner's destruction
  // does nothing.
  const engine::Ref<CustomerSpawner> self(this);
  InvokeRepeating("SpawnCustomer", 0.0f, spawnInterval, [self] {
    if (CustomerSpawner* spawner = self.Get()) spawner->SpawnCustomer();
  });
  InvokeRepeating("SpawnClientAround", 0.0f, spawnInterval, [self] {
    if (CustomerSpawner* spawner = self.Get()) spawner->SpawnClientAround();
  });
}

void CustomerSpawner::SetMaxCustomersForLevel(int32_t level) {
  if (!storeConfig) return;
  // Sorts a copy, because the config is shared and const.
  std::vector<StoreConfig::LevelData> levels = storeConfig->Levels;
  std::stable_sort(
      levels.begin(), levels.end(),
      [](const StoreConfig::LevelData& a, const StoreConfig::LevelData& b) { return a.level > b.level; });
  // In descending order the first row at or below the level is the highest match: rows 1, 5 and 10
  // with level 7 give row 5. The stable sort lets the earlier of two equal rows win.
  const auto entry = std::find_if(levels.begin(), levels.end(),
                                  [level](const StoreConfig::LevelData& row) { return row.level <= level; });
  if (entry == levels.end()) return;
  maxCustomers = entry->maxCustomers;
  numOfCar = entry->numOfCar;
  InitCar(numOfCar);
}

void CustomerSpawner::InitCar(int32_t num) {
  if (cars.empty()) return;
  // Stops a reveal still in progress so that two routines do not run over the same cars. Cars
  // already visible stay visible, even if the new number is lower.
  StopRoutine(_carRoutine);
  _carRoutine = StartRoutine(ShowCars(num));
}

engine::Routine CustomerSpawner::ShowCars(int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (static_cast<size_t>(i) >= cars.size()) break;
    engine::GameObject* car = cars[static_cast<size_t>(i)].Get();
    if (car == nullptr) continue;
    if (!car->ActiveSelf()) car->SetActive(true);
    // The wait also follows a car that was already visible. Three present cars take their turns at
    // about 0, 2 and 4 s.
    co_await engine::WaitForSeconds(kCarInterval);
  }
}

engine::Vector3 CustomerSpawner::SpawnPosition() const {
  const engine::GameObject* point = _spawnPoint.Get();
  return point != nullptr ? point->GetTransform().Position() : GetTransform().Position();
}

const std::shared_ptr<const engine::Template>* CustomerSpawner::PickTemplate(
    const std::vector<std::shared_ptr<const engine::Template>>& templates) {
  if (templates.empty()) return nullptr;
  // The upper bound must be exclusive, as the result indexes the list directly.
  const int32_t index = engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(templates.size()));
  const std::shared_ptr<const engine::Template>& chosen = templates[static_cast<size_t>(index)];
  // Points into the caller's list, so it is valid only while that list is unchanged; an empty slot
  // gives null, and that spawn is skipped.
  return chosen ? &chosen : nullptr;
}

void CustomerSpawner::SpawnCustomer() {
  if (currentCustomerCount >= maxCustomers) return;
  const std::shared_ptr<const engine::Template>* chosen = PickTemplate(_templatesClient);
  if (chosen == nullptr) return;
  Client* client = vn::corelib::KPool::Get<Client>((*chosen)->Name(), &GetTransform());
  if (client == nullptr) return;
  // Counted at once rather than in SetUpCustomer, so customers still awaiting setup already count
  // toward the cap.
  ++currentCustomerCount;
  client->GetTransform().SetPosition(SpawnPosition());
  client->GetTransform().SetRotation(engine::Quaternion::Identity());
  const engine::Ref<CustomerSpawner> self(this);
  const engine::Ref<Client> handle(client);
  // Both handles are resolved again when the call runs, since spawner or client may be gone by
  // then.
  KAsync::DelayCall(engine::Action<>([self, handle] {
                      if (CustomerSpawner* spawner = self.Get()) spawner->SetUpCustomer(handle);
                    }),
                    0, engine::Runtime::Current().Guids().NewGuid());
}

void CustomerSpawner::SetUpCustomer(const engine::Ref<Client>& handle) {
  Client* client = handle.Get();
  if (client == nullptr) return;
  if (engine::NavMeshAgent* agent = client->Agent()) {
    agent->SetEnabled(true);
    // Moves the agent itself to the spawn point, after enabling it and before Init hands over the
    // store as target.
    agent->Warp(SpawnPosition());
    agent->SetSpeed(speedClient);
  }
  client->Init({engine::Ref<ITarget>(_storeZone.Get())});
  client->ClientLeft += engine::Action<Client*>(this, &CustomerSpawner::OnClientLeft);
  _clients.push_back(handle);
}

void CustomerSpawner::OnClientLeft(Client* client) {
  // Each departure frees at most one occupied exit point, the first found, even when the client
  // passed is null.
  for (const engine::Ref<ClientTargetPoint>& point : _disableClientPoints) {
    if (point && !point->IsEmpty()) {
      point->Clear();
      break;
    }
  }
  if (client == nullptr) return;
  // Pooled clients are reused and subscribed again in SetUpCustomer; without this, one departure
  // would run the handler several times.
  client->ClientLeft -= engine::Action<Client*>(this, &CustomerSpawner::OnClientLeft);
  vn::corelib::KPool::Return(client);
  const auto found = std::find(_clients.begin(), _clients.end(), engine::Ref<Client>(client));
  if (found != _clients.end()) _clients.erase(found);
  --currentCustomerCount;
}

void CustomerSpawner::SpawnClientAround() {
  // Wanderers share the customers' limit but not their count: with a limit of 10, up to 10 of each
  // can be out.
  if (currentClientArroundCount >= maxCustomers) return;
  const std::shared_ptr<const engine::Template>* chosen = PickTemplate(_clientMoveAround);
  if (chosen == nullptr) return;
  engine::GameObject* point = _spawnPoint.Get();
  ClientAround* wanderer = vn::corelib::KPool::Get<ClientAround>(
      (*chosen)->Name(), point != nullptr ? &point->GetTransform() : nullptr);
  if (wanderer == nullptr) return;
  wanderer->GetTransform().SetPosition(SpawnPosition());
  wanderer->GetTransform().SetRotation(engine::Quaternion::Identity());
  ++currentClientArroundCount;
  const engine::Ref<CustomerSpawner> self(this);
  const engine::Ref<ClientAround> handle(wanderer);
  KAsync::DelayCall(engine::Action<>([self, handle] {
                      CustomerSpawner* spawner = self.Get();
                      ClientAround* around = handle.Get();
                      if (spawner == nullptr || around == nullptr) return;
                      if (engine::NavMeshAgent* agent = around->Agent()) {
                        agent->SetEnabled(true);
                        agent->Warp(spawner->SpawnPosition());
                        agent->SetSpeed(spawner->speedClient);
                      }
                      // Comes after the warp because InitClient takes the current position as the
                      // centre of all later walks.
                      around->InitClient();
                    }),
                    0, engine::Runtime::Current().Guids().NewGuid());
}

}  // namespace Kestrolane

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "game/Config/StoreConfig.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "game/TargetPoints/ITarget.h"
#include "game/TargetPoints/StaffTargetPoint.h"
#include "game/WorldMap/StoreZone.h"

namespace Kestrolane {

class Client;

// The life around one open store on the world map, growing with the store's level: customers that
// walk from the spawn point to the store's entrance and back (this spawner is their way out, its
// points where they leave), wanderers that stroll around the spawn point, and cars shown one after
// another.
class CustomerSpawner : public engine::Behaviour, public ITarget {
 public:
  static constexpr float kCarInterval = 2.0f;

  // Applies the store's level from the offline-income record, then spawns a customer and a
  // wanderer every spawnInterval seconds, starting at once.
  void Init();
  // The highest table entry at or below `level` sets the customer and car counts and starts
  // showing cars; with none nothing changes.
  void SetMaxCustomersForLevel(int32_t level);
  void OnClientLeft(Client* client);
  // Shows the first `num` cars, 2 s apart; missing cars are skipped without a wait.
  void InitCar(int32_t num);

  void SpawnCustomer();
  void SpawnClientAround();

  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _disableClientPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _noStaffPoints;
  }

  int32_t MaxCustomers() const { return maxCustomers; }
  int32_t NumOfCar() const { return numOfCar; }
  int32_t CurrentCustomerCount() const { return currentCustomerCount; }
  int32_t CurrentClientArroundCount() const { return currentClientArroundCount; }
  const std::vector<engine::Ref<Client>>& Clients() const { return _clients; }

  // Editor fields.
  std::vector<std::shared_ptr<const engine::Template>> _templatesClient;
  std::vector<std::shared_ptr<const engine::Template>> _clientMoveAround;
  engine::Ref<StoreZone> _storeZone;
  std::vector<engine::Ref<engine::GameObject>> cars;
  engine::Ref<engine::GameObject> _spawnPoint;
  std::vector<engine::Ref<ClientTargetPoint>> _disableClientPoints;
  std::shared_ptr<const StoreConfig> storeConfig;
  int32_t idStore = 0;
  float speedClient = 3.5f;
  float spawnInterval = 2.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_templatesClient", _templatesClient);
    v("_clientMoveAround", _clientMoveAround);
    v("_storeZone", _storeZone);
    v("cars", cars);
    v("_spawnPoint", _spawnPoint);
    v("_disableClientPoints", _disableClientPoints);
    v("storeConfig", storeConfig);
    v("idStore", idStore);
    v("speedClient", speedClient);
    v("spawnInterval", spawnInterval);
  }

 protected:
  void Awake() override;

 private:
  engine::Routine ShowCars(int32_t count);
  engine::Vector3 SpawnPosition() const;
  static const std::shared_ptr<const engine::Template>* PickTemplate(
      const std::vector<std::shared_ptr<const engine::Template>>& templates);
  void SetUpCustomer(const engine::Ref<Client>& handle);

  std::vector<engine::Ref<StaffTargetPoint>> _noStaffPoints;
  std::vector<engine::Ref<Client>> _clients;
  engine::RoutineHandle _carRoutine;
  int32_t numOfCar = 0;
  int32_t maxCustomers = 10;
  int32_t currentCustomerCount = 0;
  int32_t currentClientArroundCount = 0;
};

}  // namespace Kestrolane

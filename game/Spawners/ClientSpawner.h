#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Cashier;
class Client;
class ExperienceBooth;
class ParkCart;
class Shelf;
class Table;

// A station list of the coordinator, shared with the spawner so that stations added later are seen.
template <class T>
using StationList = std::shared_ptr<std::vector<engine::Ref<T>>>;

// The store's source and sink of customers: it takes customers from the pool at a pace that rises
// as the store gains stations, chooses each one's first station, keeps the customers that have not
// paid yet, and is the exit, whose customer points are the exit points.
class ClientSpawner : public engine::Behaviour, public ITarget {
 public:
  engine::ui::Sprite Icon() const override { return _icon; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _disableClientPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _noStaffPoints;
  }

  // Keeps the coordinator's lists themselves; ignored without shelves or cash desks.
  void Init(StationList<Shelf> shelves, StationList<Cashier> cashRegisters, StationList<Table> tables,
            StationList<ParkCart> parkCarts, StationList<ExperienceBooth> booths);
  // The customer has paid or gives up: it leaves the active list for its next station.
  void ExitShop(Client* client);
  // The shelf a new customer heads for, or null.
  Shelf* GetShelf(const std::vector<engine::Ref<Shelf>>& shelves);
  // One customer for the first station `shelf`, at the spawn point or at `pos`; false when the pool
  // gave none. `onComplete` runs once the customer is set up, a frame later.
  bool Spawn(ITarget* shelf);
  bool Spawn(engine::Vector3 pos, ITarget* shelf, engine::Action<Client*> onComplete);
  // A customer of the template `nameClient` in the active list, without a queue; null when the
  // pool has none.
  Client* SpawnClientByName(const std::string& nameClient, engine::Transform* targetPos);
  bool canSpawn() const { return static_cast<int32_t>(_clients.size()) < _maxClients; }
  // Customers come once the first shelf was filled in the first store, at once in the others.
  bool ValidateFillCondition() const;

  // Kept without a caller in the game.
  bool CheckOverClientAtCashier() const;
  std::deque<engine::Ref<ITarget>> GenerateTableTargets(const std::vector<engine::Ref<Table>>& tables,
                                                        Cashier* cashRegister);
  Table* GetTable(const std::vector<engine::Ref<Table>>& tables) const;
  Shelf* SelectMaxQuantityShelfGroup(const std::vector<engine::Ref<Shelf>>& shelves) const;
  Cashier* GetCashier(const std::vector<engine::Ref<Cashier>>& cashiers) const;
  void OnChangeSpeedClient() {}

  // The pace ramp: one step per change of the station count.
  void OnChangeSpeedSpawn();
  // Shelves + tables + cash desks + booths + 2 × cart stands.
  int32_t StationCount() const;

  int32_t MaxClients() const { return _maxClients; }
  float ElapsedTime() const { return _elapsedTime; }
  const std::vector<engine::Ref<Client>>& Clients() const { return _clients; }

  // Raised by the coordinator when the store gained a station.
  engine::Event<> ChangeSpeedSpawn;
  engine::Event<> ChangeSpeedClient;
  float SpeedClient = 0.0f;
  float SecondsBetweenSpawn = 0.0f;
  float percentClientTakeCart = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_templates", _templates);
    v("_spawnPoint", _spawnPoint);
    v("_maxClients", _maxClients);
    v("_disableClientPoints", _disableClientPoints);
    v("_icon", _icon);
    v("percentClientTakeCart", percentClientTakeCart);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  // The first station of a new customer, or null (with whether the timer restarts).
  ITarget* ChooseFirstStation(bool& resetTimer);
  Client* Take(engine::Vector3 position);
  void SetUp(const engine::Ref<Client>& client, engine::Vector3 position, const engine::Ref<ITarget>& station,
             const engine::Action<Client*>& onComplete);
  void Listen(Client& client);
  void OnClientLeft(Client* client);
  engine::Vector3 SpawnPosition() const;

  std::vector<std::shared_ptr<const engine::Template>> _templates;
  engine::Ref<engine::GameObject> _spawnPoint;
  int32_t _maxClients = 0;
  std::vector<engine::Ref<ClientTargetPoint>> _disableClientPoints;
  std::vector<engine::Ref<StaffTargetPoint>> _noStaffPoints;
  engine::ui::Sprite _icon;
  float _elapsedTime = 0.0f;
  std::vector<engine::Ref<Client>> _clients;
  StationList<Shelf> _shelves;
  StationList<Table> _tables;
  StationList<Cashier> _cashRegisters;
  StationList<ParkCart> _parkCarts;
  StationList<ExperienceBooth> _booths;
  int32_t _startMaxClient = 0;
  int32_t _oldShelfCount = 0;
};

}  // namespace Kestrolane

/*
 * Brings customers into the store on a timer and takes them back into the pool when they leave.
 * Update picks a first station and calls Spawn, which takes a pooled customer and leaves the rest
 * to a delayed SetUp; that one adds it to _clients and starts its route. ExitShop removes it from
 * _clients, which frees a place under _maxClients, and OnClientLeft returns it to the pool. The
 * station lists come from Init, and their weighted total drives pace and limit through
 * OnChangeSpeedSpawn.
 */
#include "game/Spawners/ClientSpawner.h"

#include <algorithm>
#include <string>
#include <utility>

#include "CoreLib/Runtime/System/KAsync.h"
#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/services/text/Rounding.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Player/Inventory.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/TargetPoints/ClientTargetPoint.h"

namespace Kestrolane {

namespace {

template <class T>
int32_t SizeOf(const StationList<T>& list) {
  return list ? static_cast<int32_t>(list->size()) : 0;
}

int32_t OccupiedPoints(const std::vector<engine::Ref<ClientTargetPoint>>& points) {
  int32_t occupied = 0;
  for (const engine::Ref<ClientTargetPoint>& point : points) {
    if (point && !point->IsEmpty()) ++occupied;
  }
  return occupied;
}

const GameConfig* Config() {
  const Game* game = Game::instance();
  return game != nullptr ? game->GameConfig.get() : nullptr;
}

}  // namespace

void ClientSpawner::Awake() {
  // The editor's limit is kept as the base, so that later limits are worked out from it and do not
  // pile up.
  _startMaxClient = _maxClients;
  _oldShelfCount = StationCount();
}

void ClientSpawner::OnEnable() {
  ChangeSpeedSpawn += engine::Action<>(this, &ClientSpawner::OnChangeSpeedSpawn);
  ChangeSpeedClient += engine::Action<>(this, &ClientSpawner::OnChangeSpeedClient);
  // Catches up on stations added while this was disabled.
  OnChangeSpeedSpawn();
}

void ClientSpawner::OnDisable() {
  ChangeSpeedSpawn -= engine::Action<>(this, &ClientSpawner::OnChangeSpeedSpawn);
  ChangeSpeedClient -= engine::Action<>(this, &ClientSpawner::OnChangeSpeedClient);
  for (const engine::Ref<Client>& client : _clients) {
    if (client) client->ClientLeft -= engine::Action<Client*>(this, &ClientSpawner::OnClientLeft);
  }
}

void ClientSpawner::Start() {
  // With one shelf or none the wait counts as already over, so the first customer comes as soon as
  // the other conditions allow.
  _elapsedTime = SizeOf(_shelves) <= 1 ? SecondsBetweenSpawn : 0.0f;
}

void ClientSpawner::Init(StationList<Shelf> shelves, StationList<Cashier> cashRegisters,
                         StationList<Table> tables, StationList<ParkCart> parkCarts,
                         StationList<ExperienceBooth> booths) {
  // The other three lists may be null; SizeOf then counts them as 0.
  if (!shelves || !cashRegisters) return;
  _shelves = std::move(shelves);
  _cashRegisters = std::move(cashRegisters);
  _tables = std::move(tables);
  _parkCarts = std::move(parkCarts);
  _booths = std::move(booths);
}

int32_t ClientSpawner::StationCount() const {
  return SizeOf(_shelves) + SizeOf(_tables) + SizeOf(_cashRegisters) + SizeOf(_booths) +
         2 * SizeOf(_parkCarts);
}

// A change of the count gives one step, however many stations it covers, and a repeated event with
// the same count gives none.
void ClientSpawner::OnChangeSpeedSpawn() {
  const int32_t count = StationCount();
  if (count == _oldShelfCount) return;
  if (const GameConfig* config = Config()) {
    SecondsBetweenSpawn =
        engine::Mathf::Clamp(SecondsBetweenSpawn - config->StepSpeedSpawn, config->MinSpeedSpawn, 10.0f);
    SpeedClient = engine::Mathf::Clamp(SpeedClient + config->StepSpeedClient, 0.0f, config->MaxSpeedClient);
  } else {
    engine::Runtime::Current().GetLog().Error("ClientSpawner: no GameConfig; the pace keeps its value");
  }
  // Halves round to the even number: with a start limit of 3, a count of 5 gives 7.5, so 8 and a
  // limit of 11, while a count of 3 gives 4.5, so 4 and a limit of 7.
  _maxClients =
      _startMaxClient + static_cast<int32_t>(engine::RoundHalfToEven(static_cast<float>(count) * 1.5f));
  _oldShelfCount = count;
}

bool ClientSpawner::ValidateFillCondition() const {
  const SaveSystem* save = SaveSystem::Instance();
  const int32_t level = save != nullptr ? save->LevelGame : SaveSystem::LastLevelGame();
  if (level > 0) return true;
  const std::string key = std::string(Constants::FillGoodFirst) + std::to_string(level);
  return engine::Runtime::Current().Preferences().GetInt(key, 0) > 0;
}

void ClientSpawner::Update() {
  _elapsedTime += engine::Runtime::Current().GetTime().DeltaTime();
  // The timer runs on while the store is full or not yet open to customers, so once the wait has
  // passed the next one comes as soon as that ends.
  if (!canSpawn() || !ValidateFillCondition() || _elapsedTime < SecondsBetweenSpawn) return;
  bool resetTimer = false;
  ITarget* station = ChooseFirstStation(resetTimer);
  if (station == nullptr) {
    // With no shelves in the list the full wait starts again; otherwise, as when no shelf is
    // available, the choice is repeated on the next frame.
    if (resetTimer) _elapsedTime = 0.0f;
    return;
  }
  Spawn(station);
  _elapsedTime = 0.0f;
}

// Booths come first, then the cart stands by chance, then the shelves; a booth or cart step that
// finds nothing falls through to the next.
ITarget* ClientSpawner::ChooseFirstStation(bool& resetTimer) {
  Game* game = Game::instance();
  if (game != nullptr && !game->ExperienceBooths().empty()) {
    if (ExperienceBooth* booth = game->GetExperienceBoothEmpty()) return booth;
  }
  const float r = engine::Runtime::Current().Random().Value();
  if (r < percentClientTakeCart && game != nullptr && !game->ParkCarts().empty()) {
    if (ParkCart* stand = game->GetParkCart()) return stand;
  }
  if (!_shelves || _shelves->empty()) {
    resetTimer = true;
    return nullptr;
  }
  return GetShelf(*_shelves);
}

Shelf* ClientSpawner::GetShelf(const std::vector<engine::Ref<Shelf>>& shelves) {
  // The upper bound is exclusive, so this is an even chance. When it hits, the first available
  // shelf with isFroster wins; when there is none, the usual choice below applies.
  if (engine::Runtime::Current().Random().Range(0, 2) == 0) {
    for (const engine::Ref<Shelf>& shelf : shelves) {
      if (shelf && shelf->isFroster && shelf->IsAvailable()) return shelf.Get();
    }
  }
  if (const Game* game = Game::instance()) return game->GetShelf(shelves);
  return Game::RandomAvailableShelf(shelves);
}

engine::Vector3 ClientSpawner::SpawnPosition() const {
  const engine::GameObject* point = _spawnPoint.Get();
  return point != nullptr ? point->GetTransform().Position() : GetTransform().Position();
}

// Gives null when there is no template, the drawn entry is empty or the pool has nothing. The
// rotation is reset because a reused customer may still have its old one.
Client* ClientSpawner::Take(engine::Vector3 position) {
  if (_templates.empty()) return nullptr;
  const int32_t index = engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(_templates.size()));
  const std::shared_ptr<const engine::Template>& chosen = _templates[static_cast<size_t>(index)];
  if (!chosen) return nullptr;
  Client* client = vn::corelib::KPool::Get<Client>(chosen->Name(), &GetTransform());
  if (client == nullptr) return nullptr;
  engine::Transform& transform = client->GetTransform();
  transform.SetPosition(position);
  transform.SetRotation(engine::Quaternion::Identity());
  return client;
}

bool ClientSpawner::Spawn(ITarget* shelf) {
  return Spawn(SpawnPosition(), shelf, {});
}

bool ClientSpawner::Spawn(engine::Vector3 pos, ITarget* shelf, engine::Action<Client*> onComplete) {
  Client* client = Take(pos);
  if (client == nullptr) return false;
  // Handles instead of pointers, because the customer, the station or this spawner may be gone by
  // the time the call runs. A true result means a customer was taken, not that it is set up; until
  // SetUp it is not in _clients and does not count for canSpawn.
  const engine::Ref<Client> handle(client);
  const engine::Ref<ITarget> station(shelf);
  const engine::Ref<ClientSpawner> self(this);
  KAsync::DelayCall(engine::Action<>([self, handle, pos, station, onComplete] {
                      if (ClientSpawner* spawner = self.Get())
                        spawner->SetUp(handle, pos, station, onComplete);
                    }),
                    0, engine::Runtime::Current().Guids().NewGuid());
  return true;
}

void ClientSpawner::SetUp(const engine::Ref<Client>& handle, engine::Vector3 position,
                          const engine::Ref<ITarget>& station, const engine::Action<Client*>& onComplete) {
  Client* client = handle.Get();
  if (client == nullptr) return;
  if (engine::NavMeshAgent* agent = client->Agent()) {
    agent->SetEnabled(true);
    agent->Warp(position);
    agent->SetSpeed(SpeedClient);
  }
  // It joins the active list before its first station is set, so that a full first station, which
  // sends it on as paid at once, also takes it out of the list again.
  Listen(*client);
  client->ResetClient();
  _clients.push_back(handle);
  // The route is the first station, then this spawner as the exit.
  client->Init({station, engine::Ref<ITarget>(this)});
  if (onComplete) onComplete(client);
}

void ClientSpawner::Listen(Client& client) {
  client.ClientLeft += engine::Action<Client*>(this, &ClientSpawner::OnClientLeft);
}

// The customer gets no position and no route here, and its agent is off, so the caller has to see
// to all three. It does count towards the limit.
Client* ClientSpawner::SpawnClientByName(const std::string& nameClient, engine::Transform* /*targetPos*/) {
  Client* client = vn::corelib::KPool::Get<Client>(nameClient, &GetTransform());
  if (client == nullptr) return nullptr;
  if (engine::NavMeshAgent* agent = client->Agent()) {
    agent->SetEnabled(false);
    agent->SetSpeed(SpeedClient);
  }
  Listen(*client);
  _clients.push_back(engine::Ref<Client>(client));
  return client;
}

void ClientSpawner::ExitShop(Client* client) {
  if (client == nullptr) return;
  const engine::Ref<Client> handle(client);
  const auto found = std::find(_clients.begin(), _clients.end(), handle);
  // It leaves the list before it walks on, so its place is free while it is still on the way out.
  if (found != _clients.end()) _clients.erase(found);
  client->SetNextTarget();
}

void ClientSpawner::OnClientLeft(Client* client) {
  for (const engine::Ref<ClientTargetPoint>& point : _disableClientPoints) {
    if (point && !point->IsEmpty()) {
      point->Clear();
      break;
    }
  }
  if (client == nullptr) return;
  // Without this a reused customer would carry the old handler as well as the one Listen adds, and
  // one departure would be handled twice.
  client->ClientLeft -= engine::Action<Client*>(this, &ClientSpawner::OnClientLeft);
  vn::corelib::KPool::Return(client);
}

bool ClientSpawner::CheckOverClientAtCashier() const {
  if (!_cashRegisters) return false;
  for (const engine::Ref<Cashier>& cashier : *_cashRegisters) {
    if (cashier && OccupiedPoints(cashier->ClientTargetPoints()) < 10) return true;
  }
  return false;
}

std::deque<engine::Ref<ITarget>> ClientSpawner::GenerateTableTargets(
    const std::vector<engine::Ref<Table>>& tables, Cashier* /*cashRegister*/) {
  return {engine::Ref<ITarget>(GetTable(tables)), engine::Ref<ITarget>(this)};
}

Table* ClientSpawner::GetTable(const std::vector<engine::Ref<Table>>& tables) const {
  Table* found = nullptr;
  for (size_t i = 1; i < tables.size(); ++i) {
    if (tables[i] && tables[i]->IsAvailable()) found = tables[i].Get();
  }
  return found;
}

Shelf* ClientSpawner::SelectMaxQuantityShelfGroup(const std::vector<engine::Ref<Shelf>>& shelves) const {
  const Game* game = Game::instance();
  return game != nullptr ? game->ShelfOfType(shelves, game->FullestShelfType(shelves)) : nullptr;
}

// With 2, 5 and 5 empty points the second desk wins. When all are full the first is still
// returned; null means there was no desk at all.
Cashier* ClientSpawner::GetCashier(const std::vector<engine::Ref<Cashier>>& cashiers) const {
  Cashier* best = nullptr;
  int32_t bestEmpty = 0;
  for (const engine::Ref<Cashier>& cashier : cashiers) {
    if (!cashier) continue;
    const std::vector<engine::Ref<ClientTargetPoint>>& points = cashier->ClientTargetPoints();
    const int32_t empty = static_cast<int32_t>(points.size()) - OccupiedPoints(points);
    // The first desk stands until one with strictly more empty points.
    if (best == nullptr || empty > bestEmpty) {
      best = cashier.Get();
      bestEmpty = empty;
    }
  }
  return best;
}

}  // namespace Kestrolane

/*
 * Stocks a shelf and serves its customers through routines that share two records: _goods, the
 * stack served from the top, and the cells or goods points that hold the places. InitShelf must
 * build the grid before goods can be placed on it. Restored and carried goods both enter through
 * TryAddGoods, which reports the new list to the zone. A customer passes from RegisterClient to
 * SetClientInventory, then to the drink machine's Pay or to InitCashier. Popped goods keep their
 * place until handed over, so the two records can differ for a while.
 */
#include "game/Interaction/Shelf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/Froster.h"
#include "game/Interaction/StationPoints.h"
#include "game/Item/Goods.h"
#include "game/Manager/AudioManager.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/Inventory.h"
#include "game/Player/Player.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

namespace {

// A desk takes a customer from a shelf only with more empty line points than this.
constexpr int32_t kMinEmptyCashierPoints = 3;

}  // namespace

bool Shelf::IsAvailable() const {
  return HasEmptyPoint(_clientWaitPoints);
}

// A setting of 0 layers counts as one; taken as it stands, it would make the capacity zero and
// leave the grid without rows.
int32_t Shelf::Layers() const {
  return std::max(_options.LayersNumber(), 1);
}

// With 2 rows, 3 columns and 2 layers this gives 12 goods, which matches the 4 rows of 3 cells
// that InitShelf makes.
int32_t Shelf::Capacity() const {
  return _options.RowNumber() * _options.ColumnNumber() * Layers();
}

// Grid positions are local to this transform: the holder object's when one is set, otherwise the
// shelf's own.
engine::Transform& Shelf::GoodsParent() const {
  engine::GameObject* holder = _holder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

void Shelf::InitShelf() {
  const int32_t rows = std::max(_options.RowNumber(), 0) * Layers();
  shelf.assign(static_cast<size_t>(rows),
               std::vector<engine::Ref<Goods>>(static_cast<size_t>(std::max(_options.ColumnNumber(), 0))));
  // Read before customers are restored, because the serving routines build their pause from this
  // value.
  if (Game* game = Game::instance(); game != nullptr && game->GameConfig)
    timeClientWait = game->GameConfig->TimeClientWaitAtShelf;
  ZonePurchase* zone = _zonePurchase.Get();
  if (zone == nullptr) {
    engine::Runtime::Current().GetLog().Warning("Zone purchase null ref in shelf");
    return;
  }
  // A drink-machine counter skips its saved customers here, but its saved goods still come back.
  if (!isFroster && zone->NumClientWaitShelf() > 0) RestoreClients(*zone);
  if (!zone->GoodsListItemType().empty()) RestoreGoods(zone->GoodsListItemType());
}

void Shelf::RestoreClients(ZonePurchase& zone) {
  Kestrolane::ClientSpawner* spawner = _clientSpawner.Get();
  // The spawner may not have been handed over by InitCashier or InitTable yet, so the game's own
  // one stands in.
  if (spawner == nullptr) {
    Game* game = Game::instance();
    spawner = game != nullptr ? game->ClientSpawner() : nullptr;
  }
  const int32_t saved = zone.NumClientWaitShelf();
  int32_t restored = 0;
  if (spawner != nullptr) {
    // The callback holds a Ref instead of a raw pointer, so a customer that arrives after the
    // shelf is gone is simply ignored.
    const engine::Ref<Shelf> self(this);
    const engine::Action<Client*> registerRestored = [self](Client* client) {
      if (Shelf* shelf = self.Get(); shelf != nullptr && client != nullptr)
        shelf->StartRoutine(shelf->RegisterClient(engine::Ref<Client>(client), true));
    };
    // The index counts points, not successes: a null point or a failed spawn uses up its turn.
    // With 5 saved, 4 points and one of them null, 3 customers come back and the saved count is
    // lowered by 2.
    for (int32_t i = 0; i < saved && i < ClientPointCount(); ++i) {
      const ClientTargetPoint* point = _clientWaitPoints[static_cast<size_t>(i)].Get();
      if (point == nullptr) continue;
      if (spawner->Spawn(point->GetTransform().Position(), this, registerRestored)) ++restored;
    }
  }
  // The saved count now names exactly the customers brought back.
  zone.RemoveClientWaitAtShelf(saved - restored, ClientPointCount());
}

// Copies go through TryAddGoods, so restored goods follow the same placing and reporting steps as
// carried ones. A kind without a matching template is passed over.
void Shelf::RestoreGoods(const std::vector<Item::ItemType>& kinds) {
  Game* game = Game::instance();
  if (game == nullptr || game->ListAllGoods.empty()) return;
  const std::vector<Item::ItemType> saved = kinds;  // each placement reports a new list to the zone
  for (Item::ItemType kind : saved) {
    for (const std::shared_ptr<const engine::Template>& prefab : game->ListAllGoods) {
      const Goods* values = prefab ? prefab->GetRootComponent<Goods>() : nullptr;
      if (values == nullptr || values->GetItemType() != kind) continue;
      Goods* copy = engine::Instantiate(*prefab, GoodsParent()).GetComponent<Goods>();
      if (copy != nullptr && TryAddGoods(copy)) break;
      // Without a place the copy would stay in the scene on its own.
      engine::Runtime::Current().GetLog().Warning("Shelf " + GetGameObject().Name() +
                                                  ": no place for a restored " +
                                                  std::to_string(static_cast<int32_t>(kind)) + ", dropped");
      if (copy != nullptr) engine::Object::Destroy(copy->GetGameObject());
    }
  }
}

// Both arguments are checked before either member is written, so a throw leaves the earlier links
// as they were.
void Shelf::InitCashier(StationList<Cashier> cashiers, Kestrolane::ClientSpawner* clientSpawner) {
  if (!cashiers) throw std::invalid_argument("cashiers");
  if (clientSpawner == nullptr) throw std::invalid_argument("clientSpawner");
  _cashiers = std::move(cashiers);
  _clientSpawner = engine::Ref<Kestrolane::ClientSpawner>(clientSpawner);
}

Froster* Shelf::Froster() const {
  return _froster.Get();
}

void Shelf::InitTable(StationList<Table> tables, Kestrolane::ClientSpawner* clientSpawner) {
  if (!tables) throw std::invalid_argument("tables");
  if (clientSpawner == nullptr) throw std::invalid_argument("clientSpawner");
  _tables = std::move(tables);
  _clientSpawner = engine::Ref<Kestrolane::ClientSpawner>(clientSpawner);
}

// The grid answer counts _goods, not cells, so goods popped for a customer no longer count
// although their cell is still taken. On a special shelf null points are ignored, and a shelf
// without points is full.
bool Shelf::IsFull() {
  if (isSpecial) {
    return std::none_of(_spawnPoints.begin(), _spawnPoints.end(),
                        [](const engine::Ref<GoodsTargetPoint>& point) { return point && point->IsEmpty(); });
  }
  return GoodsCount() >= Capacity();
}

// Looks at cells, so popped goods that still lie in their cell count as taken here, unlike in
// IsFull.
bool Shelf::IsCheckPositionAvailable(Goods* /*goods*/) {
  for (const std::vector<engine::Ref<Goods>>& row : shelf) {
    for (const engine::Ref<Goods>& cell : row) {
      if (!cell) return true;
    }
  }
  return false;
}

// Clears isMoveGoods first and sets it only once a place is found. The count can be below capacity
// while popped goods still fill the last cells; the search then ends without a place and
// TryAddGoods refuses the goods.
void Shelf::SetGoodsPosition(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  isMoveGoods = false;
  if (isSpecial) {
    for (const engine::Ref<GoodsTargetPoint>& point : _spawnPoints) {
      if (!point) continue;
      _currentPoint = point;
      if (!point->IsEmpty()) continue;
      point->Add(goods);
      goods->GetTransform().SetParent(&point->GetTransform(), true);
      Move(goods, point->GetTransform().Position());
      isMoveGoods = true;
      return;
    }
    return;
  }
  // Returning at capacity also covers a grid with zero rows or columns, which would otherwise
  // reach the division by zero below.
  const int32_t count = GoodsCount();
  if (count >= Capacity()) return;
  const int32_t rows = _options.RowNumber();
  const engine::Transform* start = _options.StartItemPoint();
  const engine::Vector3 origin = start != nullptr ? start->LocalPosition() : engine::Vector3();
  for (size_t i = 0; i < shelf.size(); ++i) {
    for (size_t j = 0; j < shelf[i].size(); ++j) {
      // With 2 rows, 3 columns and 6 goods on a full first layer, the first free cell is row 2,
      // column 0. Layer is 6 / 6 = 1, y takes two column steps and one layer step, and z takes 2 %
      // 2 = 0 column steps and one layer step.
      if (shelf[i][j]) continue;
      // y follows the full row index, z the row within its layer; the layer comes from the count.
      const int32_t layer = count / (rows * _options.ColumnNumber());
      const int32_t row = static_cast<int32_t>(i);
      const engine::Vector3 target(origin.x + _options.RowStepX() * static_cast<float>(j),
                                   origin.y + _options.ColumnStep().y * static_cast<float>(row) +
                                       _options.LayerStepY() * static_cast<float>(layer),
                                   origin.z + _options.ColumnStep().z * static_cast<float>(row % rows) +
                                       _options.LayerStepZ() * static_cast<float>(layer));
      shelf[i][j] = engine::Ref<Goods>(goods);
      goods->GetTransform().SetParent(&GoodsParent(), true);
      goods->SetTargetLocalPosition(target);
      Move(goods, target);
      isMoveGoods = true;
      return;
    }
  }
}

// Special shelves pass a world position and grid shelves a local one, so the target must match the
// shelf's kind. Serving later polls IsPlaced before it hands the goods on.
void Shelf::Move(Goods* goods, engine::Vector3 targetPosition) {
  if (isSpecial) {
    _mover.MoveInGlobalPositionInstorage(goods, targetPosition);
  } else {
    _mover.MoveInLocalPosition(goods, targetPosition);
  }
  goods->AddToShelf(_mover.Duration());
}

bool Shelf::TryAddGoods(Goods* goods) {
  if (goods == nullptr) throw std::invalid_argument("goods");
  if (IsFull()) return false;
  // Placing must come before the push, because the layer is worked out from the count of goods
  // already there. Pushed first, the sixth goods of a 2 x 3 layer would give 6 / 6 and land in
  // layer 1 instead of 0.
  SetGoodsPosition(goods);
  if (!isMoveGoods) return false;
  _goods.push_back(engine::Ref<Goods>(goods));
  ReportGoods();
  if (Kestrolane::Froster* machine = _froster.Get()) {
    ReportCupCount();
    machine->CheckFillCupFirstTime();
  }
  return true;
}

void Shelf::ReportCupCount() {
  if (Kestrolane::Froster* machine = _froster.Get()) machine->AmountGoodsChange.Raise(GoodsCount());
}

void Shelf::ReportGoods() {
  ZonePurchase* zone = _zonePurchase.Get();
  if (zone == nullptr) {
    engine::Runtime::Current().GetLog().Error("please add ZonePurchase at Shelf " + GetGameObject().Name());
    return;
  }
  std::vector<Item::ItemType> kinds;
  kinds.reserve(_goods.size());
  // References whose goods are gone are left out, so the reported list can be shorter than _goods.
  for (const engine::Ref<Goods>& goods : _goods) {
    if (goods) kinds.push_back(goods->GetItemType());
  }
  zone->GoodsChanged.Raise(kinds);
}

void Shelf::ShowEffectOpenZone() {
  ArcadeIdleHelper::ShowOpeningEffect(GetTransform(), true);
}

void Shelf::Start() {
  _playerRef = GlobalSO::GetSO<ScriptablePlayer>("SO_PlayerRef");
  _froster = engine::Ref<Kestrolane::Froster>(GetComponent<Kestrolane::Froster>());
  // Goods placed before this point found _froster still null and the machine heard nothing; this
  // report gives it the current count.
  ReportCupCount();
}

// --- Filling ------------------------------------------------------------------------------------

void Shelf::FillGoods() {
  const Player* player = _playerRef != nullptr ? _playerRef->Value().Get() : nullptr;
  if (player != nullptr) StartFillShelf(player->Inventory());
}

void Shelf::StartFillShelf(Kestrolane::Inventory* inventory) {
  if (inventory == nullptr) return;
  // One filling at a time, so leaving the trigger always stops the one that runs.
  StopRoutine(_fillShelfJob);
  _fillShelfJob = StartRoutine(FillShelf(engine::Ref<Kestrolane::Inventory>(inventory)));
}

// Each turn asks the stack again, so the routine ends when the shelf is full, the inventory is
// gone or no matching goods are left. Goods the shelf refuses stay in the stack and are tried
// again after the delay.
engine::Routine Shelf::FillShelf(engine::Ref<Kestrolane::Inventory> inventory) {
  const SaveSystem* save = SaveSystem::Instance();
  const std::string level = std::to_string(save != nullptr ? save->LevelGame : 0);
  const engine::WaitForSeconds delay(_mover.DelayBetweenGoodsMove());
  while (!IsFull()) {
    Kestrolane::Inventory* stack = inventory.Get();
    if (stack == nullptr) break;
    Goods* goods = stack->GetGoods(ShelfType, this);
    if (goods == nullptr) break;
    if (TryAddGoods(goods)) {
      // Sound and vibration are for the player only; other carriers fill the shelf silently.
      if (stack->GetComponent<Player>() != nullptr) {
        if (AudioManager* audio = AudioManager::instance())
          audio->PlaySound(std::string(Constants::DropObject), 1.0f);
        if (const Game* game = Game::instance()) game->VibrationEffect();
      }
      stack->RemoveGoods(goods);
    }
    co_await delay;
    co_await engine::WaitForNextFrame();
  }
  // Reached when the loop ends, but not when OnTriggerExit stops the routine. The level number is
  // part of both keys, so the event is raised once per level, and only after the take flag reads
  // 1.
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  const std::string fillKey = std::string(Constants::FillGoodFirst) + level;
  if (preferences.GetInt(fillKey) == 0 &&
      preferences.GetInt(std::string(Constants::TakeGoodFirst) + level) == 1) {
    FillGoodFirst.Raise();
    preferences.SetInt(fillKey, 1);
    preferences.Flush();
  }
}

// --- Customers ----------------------------------------------------------------------------------

void Shelf::OnTriggerEnter(engine::Collider& other) {
  if (!other.GetGameObject().ActiveInHierarchy()) return;
  if (Player* player = other.GetComponent<Player>()) {
    StartFillShelf(player->Inventory());
    if (isFroster) HideCupHint(*player);
    _entered.Raise();
    return;
  }
  Client* client = other.GetComponent<Client>();
  // A customer merely walking through on the way to another station is not registered.
  if (client != nullptr && client->СurrentTarget.Get() == static_cast<ITarget*>(this))
    StartRoutine(RegisterClient(engine::Ref<Client>(client), false));
}

void Shelf::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() != nullptr) {
    StopRoutine(_fillShelfJob);
    _fillShelfJob = {};
    _exited.Raise();
    return;
  }
  if (Client* client = other.GetComponent<Client>()) ReleaseClient(*client);
}

// The flag is stored only once the player arrives with something in the stack, so an empty-handed
// visit leaves the hint for the next one.
void Shelf::HideCupHint(const Player& player) {
  const SaveSystem* save = SaveSystem::Instance();
  const std::string key =
      std::string(Constants::TutFroster) + std::to_string(save != nullptr ? save->LevelGame : 0);
  engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
  const Kestrolane::Inventory* stack = player.Inventory();
  if (preferences.GetInt(key) != 0 || stack == nullptr || stack->IsEmpty()) return;
  if (const Game* game = Game::instance()) {
    if (SystemTutorial* tutorial = game->SystemTutorial.Get()) {
      tutorial->HideArrow();
      tutorial->HideTextTut();
    }
  }
  preferences.SetInt(key, 1);
  preferences.Flush();
}

// A restored customer may not have this shelf as its station yet, so the routine polls until it
// does and gives up if the customer disappears.
engine::Routine Shelf::RegisterClient(engine::Ref<Client> client, bool restored) {
  while (true) {
    Client* waiting = client.Get();
    if (waiting == nullptr) co_return;
    if (waiting->СurrentTarget.Get() == static_cast<ITarget*>(this)) break;
    if (!waiting->IsReachedTarget) co_await engine::WaitForNextFrame();
    co_await engine::WaitForNextFrame();
  }
  // Entering the trigger again, or being restored and then walking in, must not register the
  // customer twice: that would start a second serving.
  if (std::find(listClients.begin(), listClients.end(), client) != listClients.end()) co_return;
  listClients.push_back(client);
  if (!restored) {
    if (ZonePurchase* zone = _zonePurchase.Get()) zone->AddClientWaitAtShelf(1, ClientPointCount());
  }
  auto visit = std::make_shared<ClientVisit>();
  visit->client = client;
  _visits.push_back(visit);
  int32_t needed = 0;
  // A customer who wants nothing from this shelf stays registered with a visit but has no serving
  // routine; ReleaseClient clears it on leaving.
  if (!client->CheckGoodsInList(_prefab, needed)) co_return;
  tempClient = client;
  visit->routine = StartRoutine(SetClientInventory(client, needed, visit));
  client->TempRoutine = visit->routine;
  // Ended routines are dropped before the new one is added, so the list does not grow with every
  // visit.
  std::erase_if(listCorClientFillInventory,
                [](const engine::RoutineHandle& job) { return !job.IsRunning(); });
  listCorClientFillInventory.push_back(visit->routine);
}

// Keeps its progress in the shared visit, so ReleaseClient can recover popped goods after stopping
// the routine midway. An empty shelf does not end the serving: it looks again after each pause.
engine::Routine Shelf::SetClientInventory(engine::Ref<Client> client, int32_t needed,
                                          std::shared_ptr<ClientVisit> visit) {
  co_await engine::WaitForEndOfFrame();
  while (true) {
    const Client* arriving = client.Get();
    if (arriving == nullptr) co_return;
    if (arriving->IsReachedTarget) break;
    co_await engine::WaitForNextFrame();
  }
  const engine::WaitForSeconds pause(timeClientWait);
  const engine::WaitForSeconds delay(_mover.DelayBetweenGoodsMove());
  co_await pause;
  int32_t taken = 0;
  while (taken < needed) {
    Goods* goods = visit->inHand.Get();
    if (goods == nullptr) {
      visit->inHand = {};
      if (!IsEmpty()) {
        // The goods stays in its cell until the customer holds it.
        visit->inHand = _goods.back();
        _goods.pop_back();
        ReportGoods();
      }
      co_await pause;
      continue;
    }
    // Goods still on their way to the shelf cannot be handed over yet.
    if (!goods->IsPlaced()) {
      co_await pause;
      continue;
    }
    if (Kestrolane::Froster* machine = _froster.Get()) {
      ClientWait.Raise(goods);
      co_await engine::WaitForSeconds(machine->timeWaitMakeGood);
    }
    Client* customer = client.Get();
    // The customer is looked up again because it may have vanished during the waits above.
    if (customer == nullptr) {
      // A customer gone without leaving the trigger: the goods it popped is the shelf's again.
      TakeBack(*visit);
      co_return;
    }
    Kestrolane::Inventory* stack = customer->Inventory();
    if (stack == nullptr || !stack->TryAddGoods(goods)) {
      co_await pause;
      continue;
    }
    // Only now does the place become free for new goods; clearing inHand keeps a later TakeBack
    // from claiming goods the customer already carries.
    FreePlace(goods);
    visit->inHand = {};
    ++taken;
    if (taken < needed) {
      customer->UpdateGoodsList(taken);
      co_await delay;
      co_await pause;
    }
  }
  // Set before the customer is sent off, so its later exit from the trigger does not lower the
  // zone's waiting count a second time.
  visit->finished = true;
  if (Kestrolane::Froster* machine = _froster.Get()) {
    // One price per visit: that of the first goods carried, whatever the number of cups.
    const Kestrolane::Inventory* stack = client->Inventory();
    const Goods* first = stack != nullptr && !stack->Items().empty() ? stack->Items().front().Get() : nullptr;
    machine->Pay(client, first != nullptr ? first->Price() : 0);
  } else {
    // Runs as a routine of its own: ReleaseClient stops only the visit's routine, so the search
    // for a desk goes on after the customer leaves the trigger.
    StartRoutine(InitCashier(client));
    UpdateClientsPoints();
    if (ZonePurchase* zone = _zonePurchase.Get()) zone->RemoveClientWaitAtShelf(1, ClientPointCount());
  }
  ReportCupCount();
}

void Shelf::TakeBack(ClientVisit& visit) {
  Goods* goods = visit.inHand.Get();
  // Cleared first, so a second call for the same visit finds nothing and cannot push the goods
  // twice.
  visit.inHand = {};
  if (goods == nullptr) return;
  _goods.push_back(engine::Ref<Goods>(goods));
  ReportGoods();
  // A cup the machine was making goes back to its place on the counter.
  if (Kestrolane::Froster* machine = _froster.Get()) {
    machine->ReturnCup(*goods);
    const engine::Transform* place = goods->GetTransform().Parent();
    if (isSpecial) {
      if (place != nullptr) Move(goods, place->Position());
    } else {
      Move(goods, goods->TargetLocalPosition());
    }
  }
}

// Matches by goods and not by position, since the goods handed over need not be in the last filled
// place.
void Shelf::FreePlace(const Goods* goods) {
  if (isSpecial) {
    for (auto point = _spawnPoints.rbegin(); point != _spawnPoints.rend(); ++point) {
      if (*point && !(*point)->IsEmpty() && (*point)->Model() == goods) {
        (*point)->Clear();
        return;
      }
    }
    return;
  }
  for (std::vector<engine::Ref<Goods>>& row : shelf) {
    for (engine::Ref<Goods>& cell : row) {
      if (cell.Get() == goods) cell = {};
    }
  }
}

void Shelf::ReleaseClient(Client& client) {
  const engine::Ref<Client> handle(&client);
  const auto registered = std::find(listClients.begin(), listClients.end(), handle);
  if (registered == listClients.end()) return;
  listClients.erase(registered);
  const auto found =
      std::find_if(_visits.begin(), _visits.end(),
                   [&handle](const std::shared_ptr<ClientVisit>& visit) { return visit->client == handle; });
  if (found == _visits.end()) return;
  // This copy keeps the visit alive after it is erased from the list, as it is still needed below.
  const std::shared_ptr<ClientVisit> visit = *found;
  _visits.erase(found);
  // The serving must stop before the goods are taken back, or it could still hand them to the
  // customer.
  if (visit->routine.IsRunning()) StopRoutine(visit->routine);
  // The goods it had popped never left its cell: it is the shelf's again, on top.
  TakeBack(*visit);
  if (!visit->finished && !isFroster) {
    if (ZonePurchase* zone = _zonePurchase.Get()) zone->RemoveClientWaitAtShelf(1, ClientPointCount());
  }
}

// Starts at 1 because the customer on point 0 has nobody ahead to move up behind.
void Shelf::UpdateClientsPoints() {
  for (size_t i = 1; i < _clientWaitPoints.size(); ++i) {
    const ClientTargetPoint* point = _clientWaitPoints[i].Get();
    if (point == nullptr) continue;
    if (Client* waiting = point->Model()) waiting->UpdateCashierTargetPoint();
  }
}

engine::Routine Shelf::InitCashier(engine::Ref<Client> client) {
  while (true) {
    Client* customer = client.Get();
    if (customer == nullptr) co_return;
    Kestrolane::ClientSpawner* exit = _clientSpawner.Get();
    Cashier* desk = _cashiers ? GetCashier(*_cashiers) : nullptr;
    if (desk != nullptr) {
      const Kestrolane::Inventory* stack = customer->Inventory();
      const Goods* first =
          stack != nullptr && !stack->Items().empty() ? stack->Items().front().Get() : nullptr;
      // The desk's zone is told the kind of the first goods carried; a customer with an empty
      // stack is sent on without that notice.
      if (first != nullptr) {
        if (Kestrolane::ZonePurchase* zone = desk->ZonePurchase.Get())
          zone->AddClientCashier.Raise(customer->GetGameObject().Name(), first->GetItemType());
      }
      customer->InitCashier({engine::Ref<ITarget>(desk), engine::Ref<ITarget>(exit)});
      co_return;
    }
    co_await engine::WaitForNextFrame();
  }
}

// The strict comparison sets both the minimum and the tie rule: desks with 3, 4, 6 and 6 empty
// points give the first 6, while a single desk with 3 gives null and InitCashier tries again next
// frame.
Cashier* Shelf::GetCashier(const std::vector<engine::Ref<Cashier>>& cashiers) {
  Cashier* best = nullptr;
  int32_t most = kMinEmptyCashierPoints;
  for (const engine::Ref<Cashier>& cashier : cashiers) {
    if (!cashier) continue;
    const int32_t empty = cashier->CountPointEmpty();
    if (empty > most) {
      best = cashier.Get();
      most = empty;
    }
  }
  return best;
}

}  // namespace Kestrolane

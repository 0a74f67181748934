/*
 * Keeps a grid of carts, gives the top one to each customer who comes for it and refills from the
 * player's carts. `_goods` holds the stacking order and `cartArr` the occupied cells; both must
 * change together, through TryAddGoods when a cart arrives and through a pop plus ClearCell when
 * one leaves. InitParkCart has to run first, since the grid has no cells before it and every add
 * would fail. A customer's visit runs from OnTriggerEnter through GiveCart to FindShelf, while the
 * player's contact starts Unload.
 */
#include "game/Interaction/ParkCart.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/world/physics/Collider.h"
#include "game/Client/Client.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/StationPoints.h"
#include "game/Item/Cart.h"
#include "game/Manager/AudioManager.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/Player.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kWaitBeforeTake = 1.0f;
constexpr float kCartFlightSeconds = 0.5f;
// Equal to the flight time, so the search for a shelf begins about when the cart lands.
constexpr float kWaitBeforeShelf = 0.5f;

}  // namespace

bool ParkCart::IsAvailable() const {
  return HasEmptyPoint(_clientWaitPoints);
}

// A layout with 0 layers still gets one here, unlike MoneyPile::IsFull, where 0 layers means
// always full.
int32_t ParkCart::Layers() const {
  return std::max(_options.LayersNumber(), 1);
}

engine::Transform& ParkCart::Holder() {
  engine::GameObject* holder = _holder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

// --- Filling --------------------------------------------------------------------------------------

void ParkCart::InitParkCart() {
  if (IsInit) return;
  // Set before any work, so a call that ends early on an empty `ListItemCart` also counts as done
  // and is not repeated. The empty cells already exist by then and can still take the player's
  // carts.
  IsInit = true;
  const size_t rows = static_cast<size_t>(std::max(_options.RowNumber(), 0) * Layers());
  const size_t columns = static_cast<size_t>(std::max(_options.ColumnNumber(), 0));
  cartArr.assign(rows, std::vector<engine::Ref<Goods>>(columns));
  if (ListItemCart.empty()) {
    engine::Runtime::Current().GetLog().Error("ParkCart " + GetGameObject().Name() + ": no ListItemCart");
    return;
  }
  const auto kinds = static_cast<int32_t>(ListItemCart.size());
  for (size_t cell = 0; cell < rows * columns; ++cell) {
    Goods* cart = CreateGoods(engine::Runtime::Current().Random().Range(0, kinds));
    if (cart == nullptr) continue;
    cart->GetTransform().SetPosition(Holder().Position());
    // A cart that found no cell is in neither `_goods` nor `cartArr`, so it is destroyed here
    // instead of being left at the holder.
    if (!TryAddGoods(cart)) engine::Object::Destroy(cart->GetGameObject());
  }
}

Goods* ParkCart::CreateGoods(int32_t typeCup) {
  if (typeCup < 0 || static_cast<size_t>(typeCup) >= ListItemCart.size()) return nullptr;
  const std::shared_ptr<const engine::Template>& prefab = ListItemCart[static_cast<size_t>(typeCup)];
  return prefab ? engine::Instantiate(*prefab, Holder()).GetComponent<Goods>() : nullptr;
}

// SetGoodsPosition returns nothing, so its outcome is read from `isMoveGoods` right after the
// call. The cart joins `_goods` only afterwards, because the cell search uses the count without
// it.
bool ParkCart::TryAddGoods(Goods* goods) {
  if (goods == nullptr) return false;
  SetGoodsPosition(goods);
  if (!isMoveGoods) return false;
  _goods.emplace_back(goods);
  ReportGoods();
  return true;
}

// Sends the whole current list, one entry per live cart: three carts of one kind appear three
// times.
void ParkCart::ReportGoods() {
  Kestrolane::ZonePurchase* zone = _zonePurchase.Get();
  if (zone == nullptr) {
    engine::Runtime::Current().GetLog().Error("ParkCart " + GetGameObject().Name() + ": no _zonePurchase");
    return;
  }
  std::vector<Item::ItemType> kinds;
  kinds.reserve(_goods.size());
  for (const engine::Ref<Goods>& cart : _goods) {
    if (cart) kinds.push_back(cart->GetItemType());
  }
  zone->GoodsChanged.Raise(kinds);
}

// With R = 2, C = 3 and L = 0 this is 2 * 3 * 1 = 6 carts.
bool ParkCart::IsFull() {
  return Count() >= _options.RowNumber() * _options.ColumnNumber() * Layers();
}

void ParkCart::SetGoodsPosition(Goods* goods) {
  isMoveGoods = false;
  if (goods == nullptr) return;
  const int32_t rows = _options.RowNumber();
  const int32_t layerSize = rows * _options.ColumnNumber();
  // Guards the division by `layerSize` below; `isMoveGoods` is already false, so the caller sees
  // that no cell was found.
  if (layerSize <= 0) return;
  const engine::Transform* start = _options.StartItemPoint();
  const engine::Vector3 s = start != nullptr ? start->LocalPosition() : engine::Vector3{};
  // With R = 2, C = 3, L = 2 and 6 carts standing, the seventh gets layer 6 / 6 = 1. Its first
  // free cell is row 2, column 0, so x is the start's and z is the start's plus one layer step, as
  // 2 % 2 = 0.
  const int32_t layer = Count() / layerSize;
  for (size_t i = 0; i < cartArr.size(); ++i) {
    for (size_t j = 0; j < cartArr[i].size(); ++j) {
      if (cartArr[i][j]) continue;
      const auto row = static_cast<int32_t>(i);
      const engine::Vector3 target(s.x + _options.RowStepX() * static_cast<float>(j),
                                   s.y + _options.ColumnStep().y * static_cast<float>(row) +
                                       _options.LayerStepY() * static_cast<float>(layer),
                                   s.z + _options.ColumnStep().z * static_cast<float>(row % rows) +
                                       _options.LayerStepZ() * static_cast<float>(layer));
      cartArr[i][j] = engine::Ref<Goods>(goods);
      // The parent is set before the target because the target is in the holder's local space, the
      // space LocalMove works in.
      goods->GetTransform().SetParent(&Holder(), true);
      goods->SetTargetLocalPosition(target);
      Move(goods, target);
      isMoveGoods = true;
      return;
    }
  }
}

void ParkCart::Move(Goods* goods, engine::Vector3 targetPosition) {
  tween::LocalMove(goods->GetTransform(), targetPosition, _mover.Duration());
  goods->AddToShelf(_mover.Duration());
}

// Given null, this only resets cells that already hold nothing live, so GiveCart can call it
// before checking its cart.
void ParkCart::ClearCell(const Goods* cart) {
  for (std::vector<engine::Ref<Goods>>& row : cartArr) {
    for (engine::Ref<Goods>& cell : row) {
      if (cell.Get() == cart) cell = {};
    }
  }
}

// --- Customers ------------------------------------------------------------------------------------

void ParkCart::UpdateClientsPoints() {
  // Point 0 is left out: its customer has just been sent on by GotoShelf when FindShelf calls
  // this.
  for (size_t i = 1; i < _clientWaitPoints.size(); ++i) {
    const ClientTargetPoint* point = _clientWaitPoints[i].Get();
    if (point == nullptr) continue;
    if (Client* waiting = point->Model()) waiting->UpdateCashierTargetPoint();
  }
}

void ParkCart::GotoShelf(Client& client, Shelf& shelf) {
  // The targets are listed in visiting order; without a Game the second one is a null Ref.
  const Game* game = Game::instance();
  client.Init({engine::Ref<ITarget>(&shelf),
               engine::Ref<ITarget>(game != nullptr ? game->ClientSpawner() : nullptr)});
}

void ParkCart::ShowIconEmpty(bool shown) {
  if (engine::GameObject* icon = _imageIconEmpty.Get()) icon->SetActive(shown);
}

engine::Routine ParkCart::GiveCart(engine::Ref<Client> client) {
  co_await engine::WaitForSeconds(kWaitBeforeTake);
  while (true) {
    // The Ref is resolved anew each frame, since the customer may be destroyed while waiting for a
    // cart or still walking.
    const Client* waiting = client.Get();
    if (waiting == nullptr) co_return;
    if (waiting->IsReachedTarget && !_goods.empty()) break;
    co_await engine::WaitForNextFrame();
  }
  // Nothing suspends between the loop's check and this pop, so `_goods` is still not empty and
  // `client` can still be dereferenced below.
  Goods* cart = _goods.back().Get();
  _goods.pop_back();
  ClearCell(cart);
  if (cart != nullptr) {
    const engine::GameObject* holder = client->cartHolder.Get();
    engine::Transform& transform = cart->GetTransform();
    tween::LocalRotate(transform, {0, 0, 0}, kCartFlightSeconds);
    tween::Move(transform,
                holder != nullptr ? holder->GetTransform().Position() : client->GetTransform().Position(),
                kCartFlightSeconds)
        .OnComplete([client, flown = engine::Ref<Goods>(cart)] {
          // A customer gone meanwhile gets nothing; the flown cart goes either way.
          if (Client* taker = client.Get()) taker->TakeCart.Raise();
          if (Goods* live = flown.Get()) engine::Object::Destroy(live->GetGameObject());
        });
  }
  co_await engine::WaitForSeconds(kWaitBeforeShelf);
  StartRoutine(FindShelf(client));
}

engine::Routine ParkCart::FindShelf(engine::Ref<Client> client) {
  while (true) {
    // The customer can disappear during any waited frame, so it is checked before a shelf is asked
    // for.
    Client* customer = client.Get();
    if (customer == nullptr) co_return;
    Game* game = Game::instance();
    Shelf* shelf = game != nullptr ? game->GetShelf() : nullptr;
    // A customer with a cart never goes to a drink machine.
    if (shelf != nullptr && !shelf->isFroster) {
      // The customer gets its new targets before the line is told to move, so it is no longer
      // bound for the stand when the others choose their points.
      GotoShelf(*customer, *shelf);
      UpdateClientsPoints();
      co_return;
    }
    co_await engine::WaitForNextFrame();
  }
}

// --- The player -----------------------------------------------------------------------------------

engine::Routine ParkCart::Unload(engine::Ref<Player> player) {
  const engine::WaitForSeconds delay(_mover.DelayBetweenGoodsMove());
  // Ends when the stand is full, the player or its ManagerCart is gone, or no carts are left.
  // Fullness is tested again after each delay because customers may have taken carts meanwhile.
  while (!IsFull()) {
    Player* carrier = player.Get();
    Kestrolane::ManagerCart* carts = carrier != nullptr ? carrier->ManagerCart() : nullptr;
    if (carts == nullptr || carts->IsEmpty()) co_return;
    Goods* top = carts->GetGoods();
    // Only a Cart is moved; other goods stay with the player, and the loop looks again after the
    // delay.
    if (dynamic_cast<Cart*>(top) != nullptr) {
      if (AudioManager* audio = AudioManager::instance())
        audio->PlaySound(std::string(Constants::CartInput), 1.0f);
      if (const Game* game = Game::instance()) game->VibrationEffect();
      TryAddGoods(top);
      carts->RemoveGoods(top);
    }
    co_await delay;
  }
}

// --- Trigger --------------------------------------------------------------------------------------

void ParkCart::OnTriggerEnter(engine::Collider& other) {
  if (Player* player = other.GetComponent<Player>()) {
    // One Unload at a time: a second contact during a running one must not start a parallel loop
    // over the same carts.
    if (!IsFull() && !_unloadJob.IsRunning()) _unloadJob = StartRoutine(Unload(engine::Ref<Player>(player)));
    engine::KeyValueStore& preferences = engine::Runtime::Current().Preferences();
    // The hint is hidden only while CollectCartFirst is 1 and OffTutCollectCart is still 0.
    if (preferences.GetInt(std::string(Constants::OffTutCollectCart)) == 0 &&
        preferences.GetInt(std::string(Constants::CollectCartFirst)) == 1) {
      if (const Game* game = Game::instance()) {
        if (SystemTutorial* tutorial = game->SystemTutorial.Get()) {
          tutorial->HideArrow();
          tutorial->HideTextTut();
        }
      }
    }
    _entered.Raise();
    return;
  }
  Client* client = other.GetComponent<Client>();
  // A customer merely crossing the trigger on the way to another target is ignored; only one whose
  // current target is this stand gets a cart.
  if (client == nullptr || client->СurrentTarget.Get() != static_cast<ITarget*>(this)) return;
  tempClient = engine::Ref<Client>(client);
  if (_goods.empty()) ShowIconEmpty(true);
  // The routine takes its own copy of the Ref, so a later customer overwriting `tempClient` does
  // not disturb it.
  StartRoutine(GiveCart(tempClient));
}

void ParkCart::OnTriggerExit(engine::Collider& other) {
  if (other.GetComponent<Player>() != nullptr) {
    _exited.Raise();
    return;
  }
  const Client* client = other.GetComponent<Client>();
  // Only the latest customer to come for a cart clears the icon; an earlier one leaving does not
  // change it.
  if (client != nullptr && tempClient.Get() == client) ShowIconEmpty(false);
}

}  // namespace Kestrolane

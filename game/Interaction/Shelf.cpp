#include "game/Interaction/Shelf.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/content/Instantiate.h"
#include "engine/core/Runtime.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/StationPoints.h"
#include "game/Item/Goods.h"
#include "game/Systems/Game.h"
#include "game/Systems/ZonePurchase.h"

namespace Kestrolane {

namespace {

// A desk takes a customer from a shelf only with more empty line points than this.
constexpr int32_t kMinEmptyCashierPoints = 3;

}  // namespace

bool Shelf::IsAvailable() const {
  return HasEmptyPoint(_clientWaitPoints);
}

int32_t Shelf::Layers() const {
  return std::max(_options.LayersNumber(), 1);
}

int32_t Shelf::Capacity() const {
  return _options.RowNumber() * _options.ColumnNumber() * Layers();
}

engine::Transform& Shelf::GoodsParent() const {
  engine::GameObject* holder = _holder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

void Shelf::InitShelf() {
  const int32_t rows = std::max(_options.RowNumber(), 0) * Layers();
  shelf.assign(static_cast<size_t>(rows),
               std::vector<engine::Ref<Goods>>(static_cast<size_t>(std::max(_options.ColumnNumber(), 0))));
  if (Game* game = Game::instance(); game != nullptr && game->GameConfig)
    timeClientWait = game->GameConfig->TimeClientWaitAtShelf;
  ZonePurchase* zone = _zonePurchase.Get();
  if (zone == nullptr) {
    engine::Runtime::Current().GetLog().Warning("Zone purchase null ref in shelf");
    return;
  }
  if (!zone->GoodsListItemType().empty()) RestoreGoods(zone->GoodsListItemType());
}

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

void Shelf::InitCashier(StationList<Cashier> cashiers, Kestrolane::ClientSpawner* clientSpawner) {
  if (!cashiers) throw std::invalid_argument("cashiers");
  if (clientSpawner == nullptr) throw std::invalid_argument("clientSpawner");
  _cashiers = std::move(cashiers);
  _clientSpawner = engine::Ref<Kestrolane::ClientSpawner>(clientSpawner);
}

bool Shelf::IsFull() {
  if (isSpecial) {
    return std::none_of(_spawnPoints.begin(), _spawnPoints.end(),
                        [](const engine::Ref<GoodsTargetPoint>& point) { return point && point->IsEmpty(); });
  }
  return GoodsCount() >= Capacity();
}

bool Shelf::IsCheckPositionAvailable(Goods* /*goods*/) {
  for (const std::vector<engine::Ref<Goods>>& row : shelf) {
    for (const engine::Ref<Goods>& cell : row) {
      if (!cell) return true;
    }
  }
  return false;
}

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
  const int32_t count = GoodsCount();
  if (count >= Capacity()) return;
  const int32_t rows = _options.RowNumber();
  const engine::Transform* start = _options.StartItemPoint();
  const engine::Vector3 origin = start != nullptr ? start->LocalPosition() : engine::Vector3();
  for (size_t i = 0; i < shelf.size(); ++i) {
    for (size_t j = 0; j < shelf[i].size(); ++j) {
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
  SetGoodsPosition(goods);
  if (!isMoveGoods) return false;
  _goods.push_back(engine::Ref<Goods>(goods));
  ReportGoods();
  return true;
}

void Shelf::ReportGoods() {
  ZonePurchase* zone = _zonePurchase.Get();
  if (zone == nullptr) {
    engine::Runtime::Current().GetLog().Error("please add ZonePurchase at Shelf " + GetGameObject().Name());
    return;
  }
  std::vector<Item::ItemType> kinds;
  kinds.reserve(_goods.size());
  for (const engine::Ref<Goods>& goods : _goods) {
    if (goods) kinds.push_back(goods->GetItemType());
  }
  zone->GoodsChanged.Raise(kinds);
}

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

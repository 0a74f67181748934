#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Interaction/IShelf.h"
#include "game/Item/GoodsHolder.h"
#include "game/Item/Item.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/TargetPoints/GoodsTargetPoint.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Cashier;
class Client;
class Froster;
class Goods;
class Inventory;
class Player;
class Table;
class ZonePurchase;

// The station where goods of one family are displayed and where customers take what they want.
// Goods lie on a grid of rows, columns and layers, or on editor-placed goods points on a special
// shelf; the zone keeps the list of their kinds. Its customer points are where customers stand
// while served; on a drink-machine counter (isFroster) point 0 is the service point and the others
// are its line. Customers whose station it is register when they walk into its trigger and are
// served one goods at a time; the player fills it from the carried stack while standing in it.
class Shelf : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  engine::ui::Sprite Icon() const override { return _icon; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffTargetPoints;
  }

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  // Makes the grid afresh (R x max(L, 1) rows of C free cells), reads the customers' pause, brings
  // back the customers its zone saved as waiting (the saved count becomes the number re-created)
  // and puts back the goods its zone saved.
  void InitShelf();
  // Keeps the scene's desk list itself (desks added later are seen) and the spawner. Throws
  // std::invalid_argument naming "cashiers" or "clientSpawner" when one is missing.
  void InitCashier(StationList<Cashier> cashiers, Kestrolane::ClientSpawner* clientSpawner);
  // A drink-machine counter keeps the scene's table list itself, for the customers the machine
  // sends to eat, and the spawner. Throws std::invalid_argument naming "tables" or "clientSpawner"
  // when one is missing.
  void InitTable(StationList<Table> tables, Kestrolane::ClientSpawner* clientSpawner);
  const StationList<Table>& Tables() const { return _tables; }
  // The drink machine on this object, or null.
  Kestrolane::Froster* Froster() const;
  Kestrolane::ClientSpawner* ClientSpawner() const { return _clientSpawner.Get(); }
  // One served customer's way to a desk: every frame the desk chosen by GetCashier, then the exit,
  // until a desk qualifies; that desk's zone is told the customer will wait there.
  engine::Routine InitCashier(engine::Ref<Client> client);
  // Fills the shelf from the carried stack of the scene's player.
  void FillGoods();
  // Customers on customer point 1 or later are told their line moved up.
  void UpdateClientsPoints();
  void ShowEffectOpenZone() override;

  // At least one customer point is empty.
  bool IsAvailable() const;
  // The goods on display.
  int32_t GoodsCount() const { return static_cast<int32_t>(_goods.size()); }
  bool IsEmpty() const { return _goods.empty(); }
  // The goods template that customers' shopping lists are keyed by.
  const std::shared_ptr<const engine::Template>& Prefab() const { return _prefab; }

  // With a free cell or point: places the goods, keeps it on top and reports the kinds to the zone.
  bool TryAddGoods(Goods* goods) override;
  // A special shelf is full when no goods point is empty, a grid shelf at R x C x max(L, 1) goods.
  bool IsFull() override;
  bool CheckFullGoods() { return IsFull(); }
  // The grid cell rule (or the first empty goods point of a special shelf); isMoveGoods tells
  // whether a place was found.
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;
  // At least one grid cell is free (a special shelf answers from its grid too).
  bool IsCheckPositionAvailable(Goods* goods) override;

  // The desk with the most empty line points among `cashiers`, and only one with more than 3;
  // ties to the earlier. Null when none qualifies.
  static Cashier* GetCashier(const std::vector<engine::Ref<Cashier>>& cashiers);

  // Editor fields.
  Item::ShelfType ShelfType = Item::ShelfType::None;
  bool isFroster = false;
  bool isSpecial = false;

  // The first filling of this store finished.
  engine::Event<> FillGoodFirst;
  // On a drink-machine counter: a customer waits for this cup to be made.
  engine::Event<Goods*> ClientWait;

  // Whether the last placement found a place.
  bool isMoveGoods = false;
  // The customers' pause at the shelf, from the game configuration.
  float timeClientWait = 0.0f;
  // The customer for which a serving routine was started last.
  engine::Ref<Client> tempClient;
  // Customers registered at this shelf, and the serving routines started here.
  std::vector<engine::Ref<Client>> listClients;
  std::vector<engine::RoutineHandle> listCorClientFillInventory;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_options", _options);
    v("_holder", _holder);
    v("_clientWaitPoints", _clientWaitPoints);
    v("_prefab", _prefab);
    v("_icon", _icon);
    v("_staffTargetPoints", _staffTargetPoints);
    v("isSpecial", isSpecial);
    v("_spawnPoints", _spawnPoints);
    v("_zonePurchase", _zonePurchase);
    v("ShelfType", ShelfType);
    v("isFroster", isFroster);
  }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // One customer's visit: the goods it popped and holds while still in its cell, and whether it
  // reached the finish step (which lowers the zone's waiting count).
  struct ClientVisit {
    engine::Ref<Client> client;
    engine::RoutineHandle routine;
    engine::Ref<Goods> inHand;
    bool finished = false;
  };

  // Waits until the customer's station is this shelf, registers it (raising the zone's waiting
  // count unless `restored`) and starts its serving when its list holds this shelf's goods.
  engine::Routine RegisterClient(engine::Ref<Client> client, bool restored);
  // Hands the customer `needed` goods one at a time, then sends it to a desk.
  engine::Routine SetClientInventory(engine::Ref<Client> client, int32_t needed,
                                     std::shared_ptr<ClientVisit> visit);
  // Moves goods of the shelf's type from `inventory` onto the shelf while it has room.
  engine::Routine FillShelf(engine::Ref<Kestrolane::Inventory> inventory);
  void StartFillShelf(Kestrolane::Inventory* inventory);
  // Re-creates min(waiting, points) customers on the customer points.
  void RestoreClients(ZonePurchase& zone);
  // The customer left the trigger: its serving stops and the goods it had popped go back on top.
  void ReleaseClient(Client& client);
  // The goods the visit had popped is the shelf's again, on top; a cup in the making goes back
  // to its place.
  void TakeBack(ClientVisit& visit);
  // On a drink-machine counter, the player carrying anything hides the cup hint once per store.
  void HideCupHint(const Player& player);
  // Frees the cell (or goods point) of goods a customer took.
  void FreePlace(const Goods* goods);
  int32_t ClientPointCount() const { return static_cast<int32_t>(_clientWaitPoints.size()); }

  // Copies of the first template of each saved kind, offered in saved order; a copy the shelf
  // refuses is destroyed with a warning.
  void RestoreGoods(const std::vector<Item::ItemType>& kinds);
  // The kinds of the goods on the shelf, bottom first, to the zone; an error without a zone.
  void ReportGoods();
  // The drink machine hears the cup count.
  void ReportCupCount();
  engine::Transform& GoodsParent() const;
  int32_t Layers() const;
  int32_t Capacity() const;

  ItemHolderOptions _options;
  engine::Ref<engine::GameObject> _holder;
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  std::shared_ptr<const engine::Template> _prefab;
  engine::ui::Sprite _icon;
  std::vector<engine::Ref<StaffTargetPoint>> _staffTargetPoints;
  std::vector<engine::Ref<GoodsTargetPoint>> _spawnPoints;
  engine::Ref<ZonePurchase> _zonePurchase;
  // The grid: R x max(L, 1) rows of C cells; an empty cell is free.
  std::vector<std::vector<engine::Ref<Goods>>> shelf;
  engine::Ref<GoodsTargetPoint> _currentPoint;
  StationList<Cashier> _cashiers;
  StationList<Table> _tables;
  engine::Ref<Kestrolane::Froster> _froster;
  engine::Ref<Kestrolane::ClientSpawner> _clientSpawner;
  // The goods on the shelf, last placed on top.
  std::vector<engine::Ref<Goods>> _goods;
  std::vector<std::shared_ptr<ClientVisit>> _visits;
  engine::RoutineHandle _fillShelfJob;
  ScriptablePlayer* _playerRef = nullptr;
  engine::Event<> _entered;
  engine::Event<> _exited;
};

}  // namespace Kestrolane

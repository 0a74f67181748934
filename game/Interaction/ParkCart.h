#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/GoodsHolder.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Client;
class Goods;
class Player;
class Shelf;
class ZonePurchase;

// The cart stand: a grid of carts and trolleys, filled once when its zone opens. Customers who
// start their visit here wait in its line, take the top cart and go on to a shelf with it; the
// player brings the carts they drop back by stepping on the stand. Point 0 of its customer points
// is where a customer takes its cart; the rest is the line.
class ParkCart : public GoodsHolder, public IInteractionArea, public ITarget {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _noStaffPoints;
  }

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  // With a free cell: places the cart, keeps it on top and reports the kinds to the zone.
  bool TryAddGoods(Goods* goods) override;
  // R × C × max(L, 1) carts.
  bool IsFull() override;
  // The cell rule; isMoveGoods tells whether a cell was found.
  void SetGoodsPosition(Goods* goods) override;
  // A plain local move over the mover's duration.
  void Move(Goods* goods, engine::Vector3 targetPosition) override;

  // Fills the stand once, every cell with a cart of a random template.
  void InitParkCart();
  // A new copy of cart template `typeCup`, or null for an index outside the list.
  Goods* CreateGoods(int32_t typeCup);
  // At least one customer point is empty.
  bool IsAvailable() const;
  // The customers on points 1 and up choose their point again: the line moves up by one.
  void UpdateClientsPoints();
  // The customer goes on to `shelf`, then out.
  void GotoShelf(Client& client, Shelf& shelf);
  void ShowIconEmpty(bool shown);
  // The carts on the stand.
  int32_t Count() const { return static_cast<int32_t>(_goods.size()); }
  bool IsUnloading() const { return _unloadJob.IsRunning(); }

  // The stand has been filled.
  bool IsInit = false;
  // Whether the last cell search found a cell.
  bool isMoveGoods = false;
  // The last customer that came to take a cart here.
  engine::Ref<Client> tempClient;

  // Editor fields.
  ItemHolderOptions _options;
  engine::Ref<engine::GameObject> _holder;
  std::vector<std::shared_ptr<const engine::Template>> ListItemCart;
  engine::Ref<Kestrolane::ZonePurchase> _zonePurchase;
  // The spot the cart guide step points at.
  engine::Ref<engine::GameObject> pointManual;
  engine::Ref<engine::GameObject> _imageIconEmpty;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_options", _options);
    v("_holder", _holder);
    v("_clientWaitPoints", _clientWaitPoints);
    v("ListItemCart", ListItemCart);
    v("_zonePurchase", _zonePurchase);
    v("pointManual", pointManual);
    v("_imageIconEmpty", _imageIconEmpty);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  // The carts on the stand, top last added.
  std::vector<engine::Ref<Goods>> _goods;

 private:
  int32_t Layers() const;
  engine::Transform& Holder();
  void ClearCell(const Goods* cart);
  void ReportGoods();

  // Hands the customer the top cart once it has arrived and a cart is there, then finds it a shelf.
  engine::Routine GiveCart(engine::Ref<Client> client);
  // Every frame until a shelf that is no drink machine is found.
  engine::Routine FindShelf(engine::Ref<Client> client);
  // Moves the player's carts onto the stand, one per mover delay, until it is full.
  engine::Routine Unload(engine::Ref<Player> player);

  engine::Event<> _entered;
  engine::Event<> _exited;
  // The grid cells, R × max(L, 1) rows of C; an empty cell is free.
  std::vector<std::vector<engine::Ref<Goods>>> cartArr;
  engine::RoutineHandle _unloadJob;
  std::vector<engine::Ref<StaffTargetPoint>> _noStaffPoints;
};

}  // namespace Kestrolane

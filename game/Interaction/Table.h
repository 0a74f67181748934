#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/world/animation/Animator.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Interaction/IShelf.h"
#include "game/Interaction/StationCleaners.h"
#include "game/Interaction/StationPile.h"
#include "game/Item/GoodsHolder.h"
#include "game/Item/Item.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Client;
class Goods;
class Inventory;
class Money;
class Player;
class StaffCleaner;
class ZonePurchase;

// A table or a chair where a paid customer eats its food. Its customer points are the seats. The
// food is eaten one item at a time; after the last one every seated customer pays onto the
// table's pile and leaves, and the table stays dirty with one piece of garbage until the player
// has collected it.
class Table : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffPoints;
  }
  // A table takes goods only from its own customers.
  bool IsCheckPositionAvailable(Goods* goods) override;

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  bool TryAddGoods(Goods* goods) override;
  bool IsFull() override;
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;
  void ShowEffectOpenZone() override;

  // The table takes a customer: no garbage on it and at least one empty seat.
  bool IsAvailable() const;
  bool isDirty() const { return !_listGarbage.empty(); }
  bool CheckDirty() const { return isDirty(); }

  // Restores the pile: the held money and `amountVirtual` bills from the pool.
  void CreateMoney(int32_t amountMoney, int32_t amountVirtual);
  // Restores a dirty table: the garbage of that eaten kind, and the used state.
  void SetStatusDirty(Item::ItemType itemType);
  // The player stepped on the money area: a collection starts unless one runs. It runs to its end
  // even when the player steps off, lowering the held money by each amount it adds to the wallet.
  void EnterMoneyArea(engine::Ref<Player> player);
  void ExitMoneyArea() {}
  // One customer's payment of `price`: three bills, then the price is held and saved at once.
  void Pay(engine::Ref<Client> client, int32_t price);

  // The next place on the pile by the table's rule (the pile never counts as full).
  engine::Vector3 NextMoneyPosition() const { return _pile.NextPosition(); }
  int32_t MoneyReal() const { return _pile.MoneyReal(); }
  const std::vector<engine::Ref<Money>>& Monies() const { return _pile.Monies(); }
  const std::vector<engine::Ref<Goods>>& Foods() const { return _goods; }
  const std::vector<engine::Ref<Goods>>& Garbage() const { return _listGarbage; }
  bool IsCollecting() const { return _pile.IsCollecting(); }
  // The cleaner working here, or null.
  StaffCleaner* StaffCleanerTemp() const;
  bool IsCollectorTimed() const { return isInsideTrigger; }
  float CollectTimer() const { return timer; }

  // Raised the first time in a store that the player picks up garbage.
  engine::Event<> CollectTrashFirst;

  // Editor fields.
  bool isChair = false;
  bool isTable = false;
  engine::Ref<Kestrolane::ZonePurchase> _zonePurchase;
  ItemHolderOptions _options;
  ItemHolderOptions _moneyPositionOptions;
  engine::Ref<engine::GameObject> _holder;
  std::shared_ptr<const engine::Template> _prefab;
  // Garbage of the three drink-machine cups: 0 blue, 1 green, 2 red.
  std::vector<std::shared_ptr<const engine::Template>> _arrTrashCup;
  std::shared_ptr<const engine::Template> _moneyPrefab;
  engine::Ref<engine::GameObject> _placeGarbage;
  engine::Ref<engine::Animator> _animator;
  std::string _nameAnimTableAvailable;
  std::string _nameAnimTableUsed;
  engine::Ref<engine::GameObject> _objImage;
  engine::Ref<engine::ui::Image> _image;
  float timeStaffWait = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_clientWaitPoints", _clientWaitPoints);
    v("_staffPoints", _staffPoints);
    v("isChair", isChair);
    v("isTable", isTable);
    v("_zonePurchase", _zonePurchase);
    v("_options", _options);
    v("_moneyPositionOptions", _moneyPositionOptions);
    v("_holder", _holder);
    v("_prefab", _prefab);
    v("_arrTrashCup", _arrTrashCup);
    v("_moneyPrefab", _moneyPrefab);
    v("_placeGarbage", _placeGarbage);
    v("_animator", _animator);
    v("_nameAnimTableAvailable", _nameAnimTableAvailable);
    v("_nameAnimTableUsed", _nameAnimTableUsed);
    v("_objImage", _objImage);
    v("_image", _image);
    v("timeStaffWait", timeStaffWait);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;

  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  std::vector<engine::Ref<StaffTargetPoint>> _staffPoints;
  // Garbage on the table; the table is dirty while it is not empty.
  std::vector<engine::Ref<Goods>> _listGarbage;

 private:
  bool IsOwnCustomer(const Client& client) const;
  void Eat(float deltaTime);
  void UpdatePlayerCollect(float deltaTime);
  void ResetTiming();
  void ShowRing(bool shown);
  void PlayState(int32_t hash);
  void GenerateGarbage(Item::ItemType itemType);
  engine::Transform& FoodParent();

  engine::Routine PutFoodOnTable(engine::Ref<Client> client);
  engine::Routine Payment(engine::Ref<Client> client, int32_t price);
  engine::Routine FillInventory(engine::Ref<Player> player);

  // A cleaner in the trigger that came for this table: sent back to its search when the table is
  // clean or the player stands here, else it becomes the table's cleaner, timed 1 s later.
  void OnStaffCleanerEnter(StaffCleaner& cleaner);
  void OnStaffCleanerExit(StaffCleaner& cleaner);
  void UpdateCleanerCollect(float deltaTime);
  // Hands at most one garbage piece to the cleaner once it has arrived, then sends it on.
  engine::Routine StaffFillGarbage(engine::Ref<StaffCleaner> cleaner);
  void SetIsClean(StaffCleaner& cleaner, bool isClean);

  // The tween id of a cleaner's start delay; each table keys its own delay by its object instead,
  // so a cleaner leaving one table keeps another's.
  static constexpr int32_t idDoStaff = 10;

  engine::Event<> _entered;
  engine::Event<> _exited;
  std::vector<engine::Ref<Goods>> _goods;
  engine::RoutineHandle _putFoodOnTable;
  engine::RoutineHandle _fillInventoryJob;
  engine::Ref<Player> _player;
  float timeEatGood = 0.0f;
  float tempTime = 0.0f;
  float _timeCollectGarbage = 0.0f;
  float timer = 0.0f;
  bool isInsideTrigger = false;
  int32_t _moneyAtTable = 0;
  int32_t _moneyAtChair = 0;
  int32_t _animAvaiable = 0;
  int32_t _animUsed = 0;
  StationPile _pile{*this, _moneyPositionOptions, _moneyPrefab, StationPile::Layout::NeverFull};
  engine::Ref<StaffCleaner> _staffCleanerTemp;
  engine::RoutineHandle _staffFillGarbageCor;
  engine::Ref<engine::Animator> _animatorStaff;
  StationCleaners _cleanersInside;
};

}  // namespace Kestrolane

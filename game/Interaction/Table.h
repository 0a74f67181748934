#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/world/animation/Animator.h"
#include "game/Interaction/FoodStation.h"
#include "game/Item/Item.h"

namespace Kestrolane {

class Client;
class Goods;
class Player;
class StaffCleaner;
class ZonePurchase;

// A table or a chair where a paid customer eats its food. Its customer points are the seats. The
// food is eaten one item at a time; after the last one every seated customer pays onto the
// table's pile and leaves, and the table stays dirty with one piece of garbage until the player
// has collected it.
class Table : public FoodStation {
 public:
  Table() : FoodStation(StationPile::Layout::NeverFull) {}

  // A table takes goods only from its own customers.
  bool IsCheckPositionAvailable(Goods* goods) override;

  // Restores a dirty table: the garbage of that eaten kind, and the used state.
  void SetStatusDirty(Item::ItemType itemType);
  // One customer's payment of `price`: three bills, then the price is held and saved at once.
  void Pay(engine::Ref<Client> client, int32_t price);

  // The next place on the pile by the table's rule (the pile never counts as full).
  engine::Vector3 NextMoneyPosition() const { return _pile.NextPosition(); }
  const std::vector<engine::Ref<Goods>>& Foods() const { return _goods; }
  bool IsCollectorTimed() const { return isInsideTrigger; }

  // Editor fields.
  bool isChair = false;
  bool isTable = false;
  engine::Ref<Kestrolane::ZonePurchase> _zonePurchase;
  // Garbage of the three drink-machine cups: 0 blue, 1 green, 2 red.
  std::vector<std::shared_ptr<const engine::Template>> _arrTrashCup;
  engine::Ref<engine::Animator> _animator;
  std::string _nameAnimTableAvailable;
  std::string _nameAnimTableUsed;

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
  void ShowClean() override { PlayState(_animAvaiable); }

 private:
  bool IsOwnCustomer(const Client& client) const;
  void Eat(float deltaTime);
  void PlayState(int32_t hash);
  void GenerateGarbage(Item::ItemType itemType);

  engine::Routine PutFoodOnTable(engine::Ref<Client> client);
  engine::Routine Payment(engine::Ref<Client> client, int32_t price);

  // A cleaner in the trigger that came for this table: sent back to its search when the table is
  // clean or the player stands here, else it becomes the table's cleaner, timed 1 s later.
  void OnStaffCleanerEnter(StaffCleaner& cleaner) override;
  void OnStaffCleanerExit(StaffCleaner& cleaner) override;
  void UpdateCleanerCollect(float deltaTime);
  // Hands at most one garbage piece to the cleaner once it has arrived, then sends it on.
  engine::Routine StaffFillGarbage(engine::Ref<StaffCleaner> cleaner);
  void SetIsClean(StaffCleaner& cleaner, bool isClean);

  engine::RoutineHandle _putFoodOnTable;
  float timeEatGood = 0.0f;
  float tempTime = 0.0f;
  int32_t _moneyAtTable = 0;
  int32_t _moneyAtChair = 0;
  int32_t _animAvaiable = 0;
  int32_t _animUsed = 0;
  engine::Ref<engine::Animator> _animatorStaff;
};

}  // namespace Kestrolane

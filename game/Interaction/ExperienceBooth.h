#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Interaction/IShelf.h"
#include "game/Interaction/StationCleaners.h"
#include "game/Interaction/StationPile.h"
#include "game/Item/GoodsHolder.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Client;
class Goods;
class Inventory;
class Money;
class Player;
class StaffCleaner;

// The rest booth: customers sit here for a fixed stay, counted from the first one's arrival, and
// then every seated customer pays onto the booth's pile and leaves. The booth is left dirty with
// one piece of garbage and takes no customer until the player (or a cleaner) has taken it by
// standing at the booth for a short time. Its customer points are the seats; how customers sit
// here is editor data.
class ExperienceBooth : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffTargetPoints;
  }
  // Nobody puts goods on a booth from a stack.
  bool IsCheckPositionAvailable(Goods*) override { return false; }

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  // Goods placed on the booth; no one in the store gives it any.
  bool TryAddGoods(Goods* goods) override;
  // Rows × columns goods of the goods grid; layers do not count.
  bool IsFull() override;
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;
  void ShowEffectOpenZone() override;

  // The booth takes a customer: no garbage on it and at least one empty seat.
  bool IsAvailable() const;
  bool isDirty() const { return !_listGarbage.empty(); }
  bool CheckDirty() const { return isDirty(); }

  // Restores the pile: the held money and `amountVirtual` bills from the pool.
  void CreateMoney(int32_t amountMoney, int32_t amountVirtual);
  // Restores a dirty booth: its one piece of garbage, as a stay leaves it.
  void SetStatusDirty();
  // The player stepped on the money area: a collection starts unless one runs. It runs to its end
  // even when the player steps off, lowering the held money by each amount it adds to the wallet.
  void EnterMoneyArea(engine::Ref<Player> player);
  void ExitMoneyArea() {}
  // One customer's payment of `price`: three bills, then the price is held and saved, the booth
  // saved dirty and the customer sent out.
  void Pay(engine::Ref<Client> client, int32_t price);
  // Moves the goods of `stack` onto the booth, one per mover delay, while it has room.
  engine::Routine PutFood(engine::Ref<Inventory> stack);

  int32_t MoneyReal() const { return _pile.MoneyReal(); }
  const std::vector<engine::Ref<Money>>& Monies() const { return _pile.Monies(); }
  bool IsCollecting() const { return _pile.IsCollecting(); }
  const std::vector<engine::Ref<Goods>>& PlacedGoods() const { return _goods; }
  const std::vector<engine::Ref<Goods>>& Garbage() const { return _listGarbage; }
  bool IsHaveClient() const { return isHaveClient; }
  float CollectTimer() const { return timer; }
  // The cleaner working here, or null.
  StaffCleaner* StaffCleanerTemp() const;

  // Raised the first time in a store that the player picks up garbage.
  engine::Event<> CollectTrashFirst;

  // The length of a stay and the time to stand at the booth before its garbage is taken.
  static constexpr float kTimeExperience = 8.0f;
  static constexpr float kTimeCollectGarbage = 1.2f;
  // The tween id of a cleaner's start delay; each booth keys its own delay by its object instead,
  // so a cleaner leaving one station keeps another's.
  static constexpr int32_t idDoStaff = 10;

  // Editor fields.
  ItemHolderOptions _options;
  ItemHolderOptions _moneyPositionOptions;
  engine::Ref<engine::GameObject> _holder;
  // The garbage a stay leaves.
  std::shared_ptr<const engine::Template> _prefab;
  std::shared_ptr<const engine::Template> _moneyPrefab;
  engine::Ref<engine::GameObject> _placeGarbage;
  engine::Ref<engine::GameObject> _objImage;
  engine::Ref<engine::ui::Image> _image;
  int32_t _moneyAtBooth = 0;
  bool isSitAtSofa = false;
  bool isSitAtTable = false;
  // The wait before a cleaner takes the garbage.
  float timeStaffWait = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_options", _options);
    v("_moneyPositionOptions", _moneyPositionOptions);
    v("_holder", _holder);
    v("_clientWaitPoints", _clientWaitPoints);
    v("_staffTargetPoints", _staffTargetPoints);
    v("_prefab", _prefab);
    v("_moneyPrefab", _moneyPrefab);
    v("_placeGarbage", _placeGarbage);
    v("_objImage", _objImage);
    v("_image", _image);
    v("_moneyAtBooth", _moneyAtBooth);
    v("isSitAtSofa", isSitAtSofa);
    v("isSitAtTable", isSitAtTable);
    v("timeStaffWait", timeStaffWait);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;

  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  // Where a cleaner stands; point 0 tells a cleaner which booth it works.
  std::vector<engine::Ref<StaffTargetPoint>> _staffTargetPoints;
  // Garbage on the booth; the booth is dirty while it is not empty.
  std::vector<engine::Ref<Goods>> _listGarbage;

 private:
  // The stay: counted down from the first customer's arrival; at its end every seat pays.
  void UpdateStay(float deltaTime);
  void UpdatePlayerCollect(float deltaTime);
  // The cleaning timer of the engaged cleaner, counted as the player's.
  void UpdateCleanerCollect(float deltaTime);
  void LeaveGarbage();
  void ResetTiming();
  void ShowProgress(bool shown);
  engine::Transform& GoodsParent();

  engine::Routine Payment(engine::Ref<Client> client, int32_t price);
  engine::Routine FillInventory(engine::Ref<Player> player);

  // A cleaner in the trigger that came for this booth: sent back to its search when the booth is
  // clean or the player stands here, else it becomes the booth's cleaner, timed 1 s later.
  void OnStaffCleanerEnter(StaffCleaner& cleaner);
  void OnStaffCleanerExit(StaffCleaner& cleaner);
  // Hands one garbage piece to the cleaner once it has arrived and sends it on; then waits, holding
  // the cleaner here, until it leaves.
  engine::Routine StaffFillGarbage(engine::Ref<StaffCleaner> cleaner);
  // The bin when the cleaner's stack is full or no booth is dirty, else the next dirty station,
  // `logged` with the booth's place.
  void SendOn(StaffCleaner& cleaner, bool logged);

  engine::Event<> _entered;
  engine::Event<> _exited;
  std::vector<engine::Ref<Goods>> _goods;
  engine::RoutineHandle _fillInventoryJob;
  engine::Ref<Player> _player;
  float timeExperience = kTimeExperience;
  float tempTime = kTimeExperience;
  float _timeCollectGarbage = kTimeCollectGarbage;
  float timer = 0.0f;
  bool isInsideTrigger = false;
  bool isHaveClient = false;
  StationPile _pile{*this, _moneyPositionOptions, _moneyPrefab, StationPile::Layout::Bounded};
  engine::Ref<StaffCleaner> _staffCleanerTemp;
  engine::RoutineHandle _staffFillGarbageCor;
  StationCleaners _cleanersInside;
};

}  // namespace Kestrolane

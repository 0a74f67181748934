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

class Goods;
class Inventory;
class Money;
class Player;
class StaffCleaner;

// What a table and the rest booth share: seated customers pay onto the station's pile and leave
// garbage behind; a dirty station takes no customer until the player or a cleaner has stood there
// for the collect time and taken the garbage. Its customer points are the seats; goods put on it
// follow the goods grid of `_options`.
class FoodStation : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffPoints;
  }

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  bool TryAddGoods(Goods* goods) override;
  // Rows × columns goods of the goods grid; layers do not count.
  bool IsFull() override;
  void SetGoodsPosition(Goods* goods) override;
  void Move(Goods* goods, engine::Vector3 targetPosition) override;
  void ShowEffectOpenZone() override;
  // Moves the goods of `stack` onto the station, one per mover delay, while it has room.
  engine::Routine PutFood(engine::Ref<Inventory> stack);

  // The station takes a customer: no garbage on it and at least one empty seat.
  bool IsAvailable() const;
  bool isDirty() const { return !_listGarbage.empty(); }
  bool CheckDirty() const { return isDirty(); }

  // Restores the pile: the held money and `amountVirtual` bills from the pool.
  void CreateMoney(int32_t amountMoney, int32_t amountVirtual);
  // The player stepped on the money area: a collection starts unless one runs. It runs to its end
  // even when the player steps off, lowering the held money by each amount it adds to the wallet.
  void EnterMoneyArea(engine::Ref<Player> player);
  void ExitMoneyArea() {}

  int32_t MoneyReal() const { return _pile.MoneyReal(); }
  const std::vector<engine::Ref<Money>>& Monies() const { return _pile.Monies(); }
  bool IsCollecting() const { return _pile.IsCollecting(); }
  const std::vector<engine::Ref<Goods>>& Garbage() const { return _listGarbage; }
  // The cleaner working here, or null.
  StaffCleaner* StaffCleanerTemp() const;
  float CollectTimer() const { return timer; }

  // Raised the first time in a store that the player picks up garbage.
  engine::Event<> CollectTrashFirst;

  // The tween id of a cleaner's start delay; each station keys its own delay by its object
  // instead, so a cleaner leaving one station keeps another's.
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
  // The wait before a cleaner takes the garbage.
  float timeStaffWait = 0.0f;

 protected:
  explicit FoodStation(StationPile::Layout pileLayout);

  void OnDisable() override;

  // Where goods put on the station go: the holder, else the station.
  engine::Transform& GoodsParent();
  // Shows or hides the collect progress.
  void ShowProgress(bool shown);
  void ResetTiming();
  // One piece of `garbage` at the garbage place, or an error when no template is set.
  void PlaceGarbage(const std::shared_ptr<const engine::Template>& garbage);
  // The player's collect timing: with the player inside, no cleaner at work, garbage here and a
  // stack that can take it, the collect time is counted; at its end the garbage goes to the player.
  void UpdatePlayerCollect(float deltaTime);
  // The engaged cleaner's collect timing, counted as the player's: true once the collect time is
  // up, the timer being left at its end. A cleaner gone or inactive is dropped.
  bool CleanerCollectIsDue(float deltaTime);
  // Shows the station clean again, once its last garbage is gone.
  virtual void ShowClean() {}

  // A cleaner entering the trigger is recorded as inside and heard each time it announces this
  // station; true when `other` is a cleaner.
  bool TakeCleanerEntering(engine::Collider& other);
  // True when `other` is a cleaner, whose leaving was heard.
  bool TakeCleanerLeaving(engine::Collider& other);
  // A cleaner in the trigger that came for this station.
  virtual void OnStaffCleanerEnter(StaffCleaner& cleaner) = 0;
  virtual void OnStaffCleanerExit(StaffCleaner& cleaner) = 0;
  // Takes `cleaner`, which came for this station: false, sending it back to its search, when the
  // station is clean or the player stands here; else true, and it is timed after the start delay.
  bool EngageCleaner(StaffCleaner& cleaner);
  // Forgets `cleaner` as inside; true when it was the station's cleaner, whose work here ends.
  bool ReleaseCleaner(StaffCleaner& cleaner);

  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  // Where a cleaner stands; point 0 tells a cleaner which station it works.
  std::vector<engine::Ref<StaffTargetPoint>> _staffPoints;
  // Garbage on the station; the station is dirty while it is not empty.
  std::vector<engine::Ref<Goods>> _listGarbage;
  std::vector<engine::Ref<Goods>> _goods;
  engine::Ref<Player> _player;
  float _timeCollectGarbage = 0.0f;
  float timer = 0.0f;
  bool isInsideTrigger = false;
  StationPile _pile;
  engine::Ref<StaffCleaner> _staffCleanerTemp;
  engine::RoutineHandle _staffFillGarbageCor;
  engine::RoutineHandle _fillInventoryJob;
  engine::Event<> _entered;
  engine::Event<> _exited;

 private:
  // Advances the collect timer and its progress; true once the collect time is up.
  bool AdvanceCollectTimer(float deltaTime);
  engine::Routine FillInventory(engine::Ref<Player> player);

  StationCleaners _cleanersInside;
};

}  // namespace Kestrolane

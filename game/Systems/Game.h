#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/AI/StaffWaitPoint.h"
#include "game/Config/CashierConfig.h"
#include "game/Config/DeliveryConfig.h"
#include "game/Config/GameConfig.h"
#include "game/Config/GoodGeneralConfig.h"
#include "game/Config/Store.h"
#include "game/Config/TableConfig.h"
#include "game/Config/UpgradePlayerConfig.h"
#include "game/Config/UpgradeStaffConfig.h"
#include "game/Interaction/Cashier.h"
#include "game/Interaction/ExperienceBooth.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Interaction/ParkCart.h"
#include "game/Interaction/Shelf.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Item/Item.h"
#include "game/Spawners/ClientSpawner.h"

namespace Kestrolane {

class Client;
class GoodsHolder;
class SaveSystem;
class SystemTutorial;
class TutorialTextView;

// The store scene's coordinator: it counts the store's purchase progress and detects completion,
// keeps the ad switches and the two timed boosts of the save record, draws the shelf type a new
// customer wants and plays the haptics. A later coordinator replaces the earlier one.
class Game : public engine::Behaviour {
 public:
  // The scene's coordinator.
  static Game* instance();

  // The candidate a draw r in [0, 1] picks among `typeCount` shelf types: the wanted type weighs
  // 0.625 of 4 types and 0.6 of 5, each other type the same share of the rest. -1 for any other
  // count.
  static int32_t CandidateForDraw(float r, size_t typeCount);

  // A zone was just bought: its station is registered (a shelf is set up first) and one more
  // purchase counts in this store's progress (saved with the next write).
  void OnSpawned(GoodsHolder* holder);
  // Every desk hears OnClientPaid once and gets the table list and the spawner.
  void UpdateTableForCashier();
  // A zone restored as open: its station is registered; the zone sets the station up itself.
  void OpenZone(GoodsHolder* holder);
  // Every shelf gets the desk list and the spawner.
  void UpdateCashierForShelf();
  // Appends the shelf to TempShelves.
  void CopyShelves(Shelf* shelf);
  // Appends the shelf to ListAvailableProducts unless it is a drink machine or one of its type is
  // there.
  void CheckAddListAvailableProduct(Shelf* shelf);
  // The icon of the first shelf of that type in ListAvailableProducts; none without one.
  engine::ui::Sprite GetSpriteByShelfType(Item::ShelfType shelfType) const;
  // The zone record's IsUnlocked of the first record with `id`, false when there is none.
  bool CheckUnlockById(int32_t id) const;
  // The offline-income configuration's store with `storeId`, or null.
  const Store* GetStoreById(int32_t storeId) const;
  // Raises the display's ChangePurchaseProcess; the display answers with CheckProgressing.
  void ChangePurchaseProcess(float time);
  // Marks the store complete ("Level" + store index) and shows the panel, once.
  void OnCheckProcessing();
  // The ad switches of the record; runs before every save.
  void OnCheckTurnOnAds();
  // `t` first, then the other types of ListShelfType, and one draw among them; None unless the list
  // holds 4 or 5 types.
  Item::ShelfType SelectShelfTypeFollowRatio(Item::ShelfType shelfType) const;

  // Boosts of this store in the record, expiring `durationInSeconds` from now; saved with the next
  // write.
  void SetIsSpeedBoostedForLevel(bool isBoosted, int64_t durationInSeconds);
  void SetStateOpenStaffForLevel(bool isBoosted, int64_t durationInSeconds);
  bool GetIsSpeedBoostedForLevel(int32_t level) const;
  bool GetIsOpenStaffCleaner(int32_t level) const;
  // The seconds left of this store's boost, 0 when none runs; an expired boost is cleared.
  int64_t CheckBoostExpiryTimes();
  int64_t CheckStaffCleanerExpiryTimes();

  // The medium-impact haptic preset when the player allows vibration.
  void VibrationEffect() const;

  // The station lists, shared with the customer spawner.
  Kestrolane::ClientSpawner* ClientSpawner() const { return _clientSpawner.Get(); }
  std::vector<engine::Ref<Shelf>>& Shelves() const { return *_shelves; }
  std::vector<engine::Ref<Cashier>>& CashRegisters() const { return *_cashRegisters; }
  std::vector<engine::Ref<Table>>& Tables() const { return *_tables; }
  std::vector<engine::Ref<ParkCart>>& ParkCarts() const { return *_parkCarts; }
  std::vector<engine::Ref<ExperienceBooth>>& ExperienceBooths() const { return *_experienceBooth; }

  // Gives the spawner the station lists themselves.
  void UpdateClientSpawner();
  // Raises the spawner's ChangeSpeedSpawn, then ChangeSpeedClient, each when it has listeners.
  void UpdateStateSpeed();
  // A paid customer's visit ends: the spawner sends it on.
  void OnClientPaid(Client* client);
  // The shelf a new customer heads for among the registered shelves, or null.
  Shelf* GetShelf() const { return GetShelf(*_shelves); }
  // The group choice over `shelves`, else one of them drawn at random when it is available.
  Shelf* GetShelf(const std::vector<engine::Ref<Shelf>>& shelves) const;
  // The fullest type drawn through the ratio step, then its available shelf with the most goods.
  Shelf* RandomGroupShelf(const std::vector<engine::Ref<Shelf>>& shelves) const;
  // The type of ListShelfType with the most goods over `shelves`, ties to the earlier; None when
  // all are empty.
  Item::ShelfType FullestShelfType(const std::vector<engine::Ref<Shelf>>& shelves) const;
  // Among the available shelves of `type` with goods, the one with the most, ties to the earlier.
  static Shelf* ShelfOfType(const std::vector<engine::Ref<Shelf>>& shelves, Item::ShelfType type);
  // One shelf drawn uniformly, when it is available; null otherwise or without shelves.
  static Shelf* RandomAvailableShelf(const std::vector<engine::Ref<Shelf>>& shelves);
  // The available cart stand with the most carts, ties to the earlier.
  ParkCart* GetParkCart() const;
  // The initialised cart stand with the fewest carts, ties to the earlier.
  ParkCart* FindParkCartMinCount() const;
  // The first available rest booth.
  ExperienceBooth* GetExperienceBoothEmpty() const;

  // Raised by the display when the purchase progress changes.
  engine::Event<> CheckProgressing;

  // Editor fields.
  engine::Ref<engine::GameObject> posPlayerInit;
  int32_t Money = 0;
  engine::Ref<engine::GameObject> TimeLineFill;
  std::shared_ptr<const Kestrolane::GoodGeneralConfig> GoodGeneralConfig;
  std::shared_ptr<const Kestrolane::TableConfig> TableConfig;
  std::shared_ptr<const UpgradePlayerConfig> PlayerConfig;
  std::shared_ptr<const UpgradeStaffConfig> StaffConfig;
  std::shared_ptr<const Kestrolane::CashierConfig> CashierConfig;
  std::shared_ptr<const Kestrolane::GameConfig> GameConfig;
  std::shared_ptr<const Kestrolane::DeliveryConfig> DeliveryConfig;
  int32_t LevelCompleted = 0;
  engine::Ref<Kestrolane::SystemTutorial> SystemTutorial;
  engine::Ref<Kestrolane::TutorialTextView> TutorialTextView;
  std::vector<Item::ShelfType> ListShelfType;
  // Every goods template of the store.
  std::vector<std::shared_ptr<const engine::Template>> ListAllGoods;
  // The goods generators registered, in registration order.
  std::vector<engine::Ref<GoodsGenerator>> GoodsSpawners;
  // Every shelf registered since the scene started, for the shelf-filling staff.
  std::vector<engine::Ref<Shelf>> TempShelves;
  // One open shelf per goods type on sale (no drink machines), in the order they opened.
  std::vector<engine::Ref<Shelf>> ListAvailableProducts;
  engine::Ref<engine::GameObject> TriggerSceneTransfer;
  // The store's trash bin, where the staff cleaner takes its garbage.
  engine::Ref<Trash> trash;
  // Where shelf fillers wait between jobs.
  std::vector<engine::Ref<StaffWaitPoint>> StaffWaitPoints;
  bool DisableAds = false;
  int32_t sceneId = 0;

  // This store's purchase progress, kept equal to the record's entry.
  int32_t PurchaseProgress = 0;
  bool isStopJoystick = false;
  bool alreadyShowBtnDailyQuest = false;
  SaveSystem* saveSystem() const;
  int32_t levelGame = 0;

  template <class V>
  void VisitFields(V& v) {
    v("_cashRegisters", *_cashRegisters);
    v("_shelves", *_shelves);
    v("_tables", *_tables);
    v("_clientSpawner", _clientSpawner);
    v("_parkCarts", *_parkCarts);
    v("_experienceBooth", *_experienceBooth);
    v("posPlayerInit", posPlayerInit);
    v("Money", Money);
    v("TimeLineFill", TimeLineFill);
    v("GoodGeneralConfig", GoodGeneralConfig);
    v("TableConfig", TableConfig);
    v("PlayerConfig", PlayerConfig);
    v("StaffConfig", StaffConfig);
    v("CashierConfig", CashierConfig);
    v("GameConfig", GameConfig);
    v("DeliveryConfig", DeliveryConfig);
    v("LevelCompleted", LevelCompleted);
    v("SystemTutorial", SystemTutorial);
    v("TutorialTextView", TutorialTextView);
    v("ListShelfType", ListShelfType);
    v("ListAllGoods", ListAllGoods);
    v("TriggerSceneTransfer", TriggerSceneTransfer);
    v("trash", trash);
    v("StaffWaitPoints", StaffWaitPoints);
    v("DisableAds", DisableAds);
    v("sceneId", sceneId);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The shelf branch of OnSpawned and OpenZone.
  void AddShelf(Shelf* shelf, bool initShelf);
  // Appends the table, then gives every desk the new table list.
  void AddTable(Table* table);
  // Appends the desk, then wires its tables and spawner and the shelves' desk list.
  void AddCashier(Cashier* desk);
  // Grows the record's purchase progress up to this store's index with the stores' start values.
  void ExtendPurchaseProgress();
  // The record's progress entry of this store, or null with an error naming the index.
  int32_t* ProgressEntry() const;

  engine::Ref<SaveSystem> _saveSystem;
  StationList<Cashier> _cashRegisters = std::make_shared<std::vector<engine::Ref<Cashier>>>();
  StationList<Shelf> _shelves = std::make_shared<std::vector<engine::Ref<Shelf>>>();
  StationList<Table> _tables = std::make_shared<std::vector<engine::Ref<Table>>>();
  engine::Ref<Kestrolane::ClientSpawner> _clientSpawner;
  StationList<ParkCart> _parkCarts = std::make_shared<std::vector<engine::Ref<ParkCart>>>();
  StationList<ExperienceBooth> _experienceBooth =
      std::make_shared<std::vector<engine::Ref<ExperienceBooth>>>();
};

}  // namespace Kestrolane

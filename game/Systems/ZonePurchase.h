#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/Interaction/BuyZone.h"
#include "game/Item/GoodsHolder.h"
#include "game/Item/Item.h"
#include "game/Model/ClientWaitAtCashier.h"
#include "game/Model/UnlockableItemData.h"
#include "game/Systems/Initializable.h"

namespace Kestrolane {

// One purchasable zone of a store. It owns the zone's record in the save record (found by id, or
// appended on the first start) and restores the zone from it at start: locked with its pay pad, or
// open with its station and the station's saved state. When its pad is paid it registers the
// station, shows the pads that follow and grants the zone's stars. It offers the hooks through
// which the zone's station saves its goods, its cash-desk line, its money pile, its dirt and its
// waiting customers; every hook writes the save record at once.
class ZonePurchase : public Initializable {
 public:
  // Before the meta-game's listeners of the pad's Spawned: the coordinator counts the purchase
  // before the purchase hook saves the record and runs the completion check.
  static constexpr int32_t kScriptOrder = -50;
  // Real seconds between a purchase and the reveal of the quest or world-map button.
  static constexpr float kButtonRevealDelay = 1.0f;

  // The shelf's goods, last placed at the end.
  using GoodsEvent = engine::Event<const std::vector<Item::ItemType>&>;

  // LoadState(), then AlreadyInit.
  void Initialize() override;
  // Finds or appends the zone's record and takes its values, copies its lists and reads the
  // waiting-customer counter of this zone; then shows the zone locked (with its pad when due) or
  // open with its station registered and restored.
  void LoadState();
  // Opens the zone without payment: the station shows, plays its open effect, is registered and
  // set up, and the zone is marked bought.
  void UnlockZone();
  // Marks the zone bought in the component and its record, writes the record, hides the
  // placeholder.
  void OnPurcheased();
  // Shows the pay pad unless it is shown or the zone is bought, and notes the button markers under
  // the zone.
  void ShowObjectBuyZone();
  void SetZoneDefaultActive(bool isActive);
  // The pad was paid: the station is registered and counted, then the buttons or the next pads and
  // stars follow.
  void BuyZone_Spawned(GoodsHolder* holder);
  // Shows the daily-quest button (once) and goes on with OnProgressNext.
  void CheckQuestButton();
  // Shows the world-map button (once) and goes on with OnProgressNext.
  void CheckWorldMapButton();
  // Shows the next zones' pads and grants the zone's stars.
  void OnProgressNext();

  // The record's MoneyRemain = money, written; nothing without a record.
  void SetMoneyRemain(int32_t money);
  // The record's MoneySave and MoneyVirtual, written; nothing without a record.
  void SaveMoney(int32_t value, int32_t amountVirtual);
  // The record's IsDirty, written; nothing without a record.
  void SaveStatusDirty(bool isDirty);
  // The waiting-customer counter plus (minus) num, kept in [0, max], stored under the zone's key.
  void AddClientWaitAtShelf(int32_t num, int32_t max);
  void RemoveClientWaitAtShelf(int32_t num, int32_t max);

  // Hook handlers (subscribed while the zone is enabled).
  void OnGoodsChanged(const std::vector<Item::ItemType>& goods);
  void OnAddClientCashier(const std::string& name, Item::ItemType type);
  void OnReduceClientCashier();
  // Replaces the cash-desk line with `line` in the zone and its record, and saves once.
  void SetClientWaitAtCashier(std::vector<ClientWaitAtCashier> line);
  void OnSaveItemTrash(Item::ItemType itemType);

  int32_t Price() const { return _price; }
  int32_t MoneyRemain() const { return _moneyRemain; }
  int32_t MoneySave() const { return _moneySave; }
  int32_t MoneyVirtual() const { return _moneyVirtual; }
  bool IsDirty() const { return _isDirty; }
  int32_t Id() const { return _id; }
  int32_t NumClientWaitShelf() const { return _numClientWaitAtShelf; }
  const std::vector<Item::ItemType>& GoodsListItemType() const { return _goodsListItemType; }
  const std::vector<ClientWaitAtCashier>& ClientWaitAtCashiers() const { return _clientWaitAtCashierList; }
  bool IsHaveReception() const { return _isHaveReception; }
  Kestrolane::BuyZone* BuyZone() const { return _buyZone.Get(); }
  bool HasActiveQuestBtn() const { return _hasActiveQuestBtn; }
  bool HasActiveWorldBtn() const { return _hasActiveWorldBtn; }
  // The zone's record in the save record, looked up by id each time (other zones append to the
  // same list); null before the zone has loaded or without a save system.
  UnlockableItemData* data() const;

  // Editor fields.
  bool delayCollectStar = false;
  engine::Ref<engine::GameObject> ObjBuyZone;
  engine::Ref<GoodsHolder> ObjPurchased;
  bool isHideStarLevel = false;
  int32_t _idZoneDefendent = 0;

  bool IsUnlocked = false;

  engine::Event<> CheckTutorial;
  engine::Event<> SetStateTutorial;
  // Raised by the shelf when its goods change.
  GoodsEvent GoodsChanged;
  // Raised by a table when garbage is left on it.
  engine::Event<Item::ItemType> SaveItemTrash;
  // Raised when a customer with goods is sent to this zone's cash desk: its name and first goods.
  engine::Event<const std::string&, Item::ItemType> AddClientCashier;
  // Raised by the cash desk each time a customer pays.
  engine::Event<> ReduceClientCashier;
  engine::Event<> SetAddReception;
  engine::Event<> AlreadyInit;
  engine::Event<> UnlockZoneCommon;

  template <class V>
  void VisitFields(V& v) {
    v("delayCollectStar", delayCollectStar);
    v("ObjBuyZone", ObjBuyZone);
    v("ObjPurchased", ObjPurchased);
    v("_setZoneDefault", _setZoneDefault);
    v("_zoneDefault", _zoneDefault);
    v("_id", _id);
    v("_isUnlockedByDefault", _isUnlockedByDefault);
    v("_price", _price);
    v("_buyZone", _buyZone);
    v("_zoneDefendent", _zoneDefendent);
    v("_zoneAfterBuy", _zoneAfterBuy);
    v("_zoneAfterBuy2", _zoneAfterBuy2);
    v("isHideStarLevel", isHideStarLevel);
    v("_idZoneDefendent", _idZoneDefendent);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  bool _setZoneDefault = false;
  engine::Ref<engine::GameObject> _zoneDefault;
  int32_t _id = 0;
  bool _isUnlockedByDefault = false;
  int32_t _price = 0;
  int32_t _moneyRemain = 0;
  int32_t _moneySave = 0;
  int32_t _moneyVirtual = 0;
  bool _isDirty = false;
  std::vector<Item::ItemType> _goodsListItemType;
  std::vector<ClientWaitAtCashier> _clientWaitAtCashierList;
  int32_t _numClientWaitAtShelf = 0;
  bool _isHaveReception = false;
  bool _hasActiveQuestBtn = false;
  bool _hasActiveWorldBtn = false;
  engine::Ref<Kestrolane::BuyZone> _buyZone;
  engine::Ref<ZonePurchase> _zoneDefendent;
  engine::Ref<ZonePurchase> _zoneAfterBuy;
  engine::Ref<ZonePurchase> _zoneAfterBuy2;

 private:
  // Shows the station, registers it with the coordinator and restores what its record holds.
  void RestoreOpen();
  // Restores the station's saved state by its kind.
  void RestoreStation();
  // Runs `check` after kButtonRevealDelay real seconds.
  engine::Routine RevealButtonLater(void (ZonePurchase::*check)());
  // Stores the counter under the zone's key.
  void StoreClientWaitAtShelf(int32_t count, int32_t max);
  // Writes the save record when there is a save system.
  static void Save();
};

}  // namespace Kestrolane

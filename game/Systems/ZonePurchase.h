#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/Item/GoodsHolder.h"
#include "game/Item/Item.h"
#include "game/Model/ClientWaitAtCashier.h"
#include "game/Model/UnlockableItemData.h"
#include "game/Systems/Initializable.h"

namespace Kestrolane {

// One purchasable zone of a store. It owns the zone's record in the save record (found by id, or
// appended on the first start) and offers the hooks through which the zone's station saves its
// goods, its cash-desk line, its money pile, its dirt and its waiting customers; every hook writes
// the save record at once.
class ZonePurchase : public Initializable {
 public:
  // The shelf's goods, last placed at the end.
  using GoodsEvent = engine::Event<const std::vector<Item::ItemType>&>;

  // LoadState(), then AlreadyInit.
  void Initialize() override;
  // Finds or appends the zone's record and takes its values, copies its lists and reads the
  // waiting-customer counter of this zone.
  void LoadState();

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

 private:
  // Stores the counter under the zone's key.
  void StoreClientWaitAtShelf(int32_t count, int32_t max);
  // Writes the save record when there is a save system.
  static void Save();
};

}  // namespace Kestrolane

#include "game/Systems/ZonePurchase.h"

#include <algorithm>

#include "game/Systems/SaveSystem.h"

namespace Kestrolane {

void ZonePurchase::Initialize() {
  LoadState();
  AlreadyInit.Raise();
}

void ZonePurchase::LoadState() {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) return;
  std::vector<UnlockableItemData>& records = save->Data.UnlockableItemsData;
  if (const UnlockableItemData* found = UnlockableItemData::FindById(records, _id)) {
    IsUnlocked = found->IsUnlocked;
    _price = found->price;
    _moneyRemain = found->MoneyRemain;
    _isHaveReception = found->IsHaveReception;
    _moneySave = found->MoneySave;
    _moneyVirtual = found->MoneyVirtual;
    _isDirty = found->IsDirty;
  } else {
    UnlockableItemData created;
    created.Id = _id;
    created.IsUnlocked = _isUnlockedByDefault;
    created.price = _price;
    created.MoneyRemain = _price;
    records.push_back(std::move(created));
    save->SaveData();
    IsUnlocked = _isUnlockedByDefault;
    _moneyRemain = _price;
  }
  const UnlockableItemData* record = data();
  _goodsListItemType = record->ListGoods;
  _clientWaitAtCashierList = record->ListClientWaitAtCashier;
  _numClientWaitAtShelf = save->GetSavedClientWaitAtShelf(_id);
}

UnlockableItemData* ZonePurchase::data() const {
  SaveSystem* save = SaveSystem::Instance();
  return save == nullptr ? nullptr : UnlockableItemData::FindById(save->Data.UnlockableItemsData, _id);
}

void ZonePurchase::Save() {
  if (SaveSystem* save = SaveSystem::Instance()) save->SaveData();
}

void ZonePurchase::SetMoneyRemain(int32_t money) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->MoneyRemain = money;
  Save();
}

void ZonePurchase::SaveMoney(int32_t value, int32_t amountVirtual) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->MoneySave = value;
  record->MoneyVirtual = amountVirtual;
  Save();
}

void ZonePurchase::SaveStatusDirty(bool isDirty) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->IsDirty = isDirty;
  Save();
}

void ZonePurchase::AddClientWaitAtShelf(int32_t num, int32_t max) {
  StoreClientWaitAtShelf(_numClientWaitAtShelf + num, max);
}

void ZonePurchase::RemoveClientWaitAtShelf(int32_t num, int32_t max) {
  StoreClientWaitAtShelf(_numClientWaitAtShelf - num, max);
}

void ZonePurchase::StoreClientWaitAtShelf(int32_t count, int32_t max) {
  _numClientWaitAtShelf = std::clamp(count, 0, std::max(max, 0));
  if (SaveSystem* save = SaveSystem::Instance()) save->SaveClientWaitAtShelf(_id, _numClientWaitAtShelf);
}

void ZonePurchase::OnEnable() {
  GoodsChanged += engine::Action<const std::vector<Item::ItemType>&>(this, &ZonePurchase::OnGoodsChanged);
  AddClientCashier +=
      engine::Action<const std::string&, Item::ItemType>(this, &ZonePurchase::OnAddClientCashier);
  ReduceClientCashier += engine::Action<>(this, &ZonePurchase::OnReduceClientCashier);
  SaveItemTrash += engine::Action<Item::ItemType>(this, &ZonePurchase::OnSaveItemTrash);
}

void ZonePurchase::OnDisable() {
  GoodsChanged -= engine::Action<const std::vector<Item::ItemType>&>(this, &ZonePurchase::OnGoodsChanged);
  AddClientCashier -=
      engine::Action<const std::string&, Item::ItemType>(this, &ZonePurchase::OnAddClientCashier);
  ReduceClientCashier -= engine::Action<>(this, &ZonePurchase::OnReduceClientCashier);
  SaveItemTrash -= engine::Action<Item::ItemType>(this, &ZonePurchase::OnSaveItemTrash);
}

void ZonePurchase::OnGoodsChanged(const std::vector<Item::ItemType>& goods) {
  _goodsListItemType = goods;
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->ListGoods = goods;
  Save();
}

void ZonePurchase::OnAddClientCashier(const std::string& name, Item::ItemType type) {
  _clientWaitAtCashierList.push_back(ClientWaitAtCashier{name, type});
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->ListClientWaitAtCashier = _clientWaitAtCashierList;
  Save();
}

void ZonePurchase::SetClientWaitAtCashier(std::vector<ClientWaitAtCashier> line) {
  _clientWaitAtCashierList = std::move(line);
  if (UnlockableItemData* record = data()) record->ListClientWaitAtCashier = _clientWaitAtCashierList;
  Save();
}

void ZonePurchase::OnReduceClientCashier() {
  if (!_clientWaitAtCashierList.empty()) _clientWaitAtCashierList.erase(_clientWaitAtCashierList.begin());
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->ListClientWaitAtCashier = _clientWaitAtCashierList;
  Save();
}

void ZonePurchase::OnSaveItemTrash(Item::ItemType itemType) {
  UnlockableItemData* record = data();
  if (record == nullptr) return;
  record->TypeItemDirty = itemType;
  Save();
}

}  // namespace Kestrolane

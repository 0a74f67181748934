#pragma once

#include <cstdint>
#include <vector>

#include "game/Item/Item.h"
#include "game/Model/ClientWaitAtCashier.h"

namespace Kestrolane {

// The saved state of one zone of any store, found by Id (zone ids are unique across stores).
struct UnlockableItemData {
  int32_t Id = 0;
  bool IsUnlocked = false;
  int32_t price = 0;
  int32_t MoneyRemain = 0;
  bool IsHaveReception = false;
  int32_t MoneySave = 0;
  int32_t MoneyVirtual = 0;
  bool IsDirty = false;
  Item::ItemType TypeItemDirty = Item::ItemType::Coke;
  std::vector<Item::ItemType> ListGoods;
  std::vector<ClientWaitAtCashier> ListClientWaitAtCashier;

  template <class V>
  void VisitFields(V& v) {
    v("Id", Id);
    v("IsUnlocked", IsUnlocked);
    v("price", price);
    v("MoneyRemain", MoneyRemain);
    v("IsHaveReception", IsHaveReception);
    v("MoneySave", MoneySave);
    v("MoneyVirtual", MoneyVirtual);
    v("IsDirty", IsDirty);
    v("TypeItemDirty", TypeItemDirty);
    v("ListGoods", ListGoods);
    v("ListClientWaitAtCashier", ListClientWaitAtCashier);
  }

  // The first record of the list with that id, or null.
  static UnlockableItemData* FindById(std::vector<UnlockableItemData>& list, int32_t id);
  // That record's IsUnlocked; false when there is none.
  static bool IsUnlockedById(std::vector<UnlockableItemData>& list, int32_t id);
};

}  // namespace Kestrolane

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Systems/Initializable.h"
#include "game/kit/Components/Placement.h"
#include "game/kit/Systems/ResourcesSystem.h"
#include "game/kit/UI/ButtonBuy.h"

namespace Kestrolane {

// An item unlocked once for a price, through its buy button or by standing on its placement. Its
// flag lives in the save record's zone list under its id, so a zone of the same id shares it.
class UnlockableItem : public Initializable {
 public:
  // Reads its record, appending one (locked unless unlocked by default) and writing the save
  // record when there is none. Without a save system the default flag holds for this run only.
  void Initialize() override;

  // Hand the price to the resource system unless already unlocked.
  void TryToUnlockItem();
  void TryToUnlockItem(engine::GameObject& other);
  // Marks the item unlocked in its record and writes the save record, then raises OnUnlockItem.
  void OnUnlock();
  // The buy button, the placement and the price text as the state says.
  void UpdateState();

  bool IsUnlocked() const { return _isUnlocked; }

  engine::Event<> OnUnlockItem;

  bool _usePlacement = false;
  engine::Ref<Placement> _placement;
  bool _hidePlacementAfterUnlock = false;
  bool _useButtonBuy = false;
  engine::Ref<ButtonBuy> _buttonBuy;
  std::string _buttonTextAfterUnlock;
  bool _usePriceText = false;
  engine::Ref<engine::ui::Text> _text;
  std::string _priceTextAfterUnlock;
  int32_t _id = 0;
  bool _isUnlockedByDefault = false;
  int32_t _price = 0;
  ResourcesSystem::ResourceType _paymentResource = ResourcesSystem::ResourceType::Banknotes;

  template <class V>
  void VisitFields(V& v) {
    v("_usePlacement", _usePlacement);
    v("_placement", _placement);
    v("_hidePlacementAfterUnlock", _hidePlacementAfterUnlock);
    v("_useButtonBuy", _useButtonBuy);
    v("_buttonBuy", _buttonBuy);
    v("_buttonTextAfterUnlock", _buttonTextAfterUnlock);
    v("_usePriceText", _usePriceText);
    v("_text", _text);
    v("_priceTextAfterUnlock", _priceTextAfterUnlock);
    v("_id", _id);
    v("_isUnlockedByDefault", _isUnlockedByDefault);
    v("_price", _price);
    v("_paymentResource", _paymentResource);
  }

 protected:
  void Start() override;

 private:
  bool _isUnlocked = false;
};

}  // namespace Kestrolane

/*
 * Restores an item's unlocked flag from the save data, shows it on the button, placement and text,
 * and sells the unlock through the resource system. Initialize has to come before Start, because
 * Start draws the state that Initialize loads. A click or an entry leads to TryToUnlockItem, and a
 * completed payment comes back through OnUnlock, which stores the flag and redraws.
 */
#include "game/kit/Components/UnlockableItem.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/Model/UnlockableItemData.h"
#include "game/Systems/SaveSystem.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

namespace {

void AppendRecord(std::vector<UnlockableItemData>& records, int32_t id, bool unlocked) {
  UnlockableItemData record;
  record.Id = id;
  record.IsUnlocked = unlocked;
  records.push_back(std::move(record));
}

}  // namespace

void UnlockableItem::Initialize() {
  SaveSystem* save = SaveSystem::Instance();
  if (save == nullptr) {
    engine::Runtime::Current().GetLog().Error("Unlockable Item " + std::to_string(_id) +
                                              ": no save system; its state is not kept.");
    _isUnlocked = _isUnlockedByDefault;
    return;
  }
  std::vector<UnlockableItemData>& records = save->Data.UnlockableItemsData;
  // A stored record wins over the default, so changing _isUnlockedByDefault has no effect on a
  // save that already holds this id.
  if (const UnlockableItemData* record = UnlockableItemData::FindById(records, _id)) {
    _isUnlocked = record->IsUnlocked;
    return;
  }
  AppendRecord(records, _id, _isUnlockedByDefault);
  save->SaveData();
  _isUnlocked = _isUnlockedByDefault;
}

void UnlockableItem::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (_usePlacement && !_placement) log->Error("Unlockable Item: placement is null.");
    if (_useButtonBuy && !_buttonBuy) log->Error("Unlockable Item: button buy is null.");
    if (_usePriceText && !_text) log->Error("Unlockable Item: price text is null.");
  }
  // The handlers hold a reference and resolve it when called, so an event that outlives the item
  // does nothing.
  const engine::Ref<UnlockableItem> self(this);
  if (_useButtonBuy && _buttonBuy) {
    if (engine::ui::Button* click = _buttonBuy->Button()) {
      click->OnClick.AddListener(engine::Action<>([self] {
        if (UnlockableItem* item = self.Get()) item->TryToUnlockItem();
      }));
    }
  }
  if (_usePlacement && _placement) {
    _placement->OnEnterPlacement += engine::Action<engine::GameObject&>([self](engine::GameObject& other) {
      if (UnlockableItem* item = self.Get()) item->TryToUnlockItem(other);
    });
  }
  // Draws the initial state, since UpdateState otherwise runs just after an unlock.
  UpdateState();
}

void UnlockableItem::UpdateState() {
  const std::string price = std::to_string(_price);
  // A part that is switched off is treated like one that is missing, so a single null test below
  // covers both.
  ButtonBuy* button = _useButtonBuy ? _buttonBuy.Get() : nullptr;
  engine::ui::Text* text = _usePriceText ? _text.Get() : nullptr;
  if (_isUnlocked) {
    if (button != nullptr) {
      button->HideIcon();
      button->SetText(_buttonTextAfterUnlock);
    }
    if (_usePlacement && _hidePlacementAfterUnlock) {
      // A hidden placement ignores new entries, so this also ends unlocking by standing on it.
      if (Placement* placement = _placement.Get()) placement->HideElement();
    }
    if (text != nullptr) text->SetText(_priceTextAfterUnlock);
    return;
  }
  if (button != nullptr) button->SetText(price);
  if (text != nullptr) text->SetText(price);
}

void UnlockableItem::TryToUnlockItem() {
  // Button and placement can both lead here; this test keeps an item already unlocked from being
  // charged again.
  if (_isUnlocked) return;
  if (ResourcesSystem* resources = ResourcesSystem::Instance()) {
    // Nothing is unlocked at this point; the state changes when the resource system calls
    // OnUnlock.
    resources->TryToBuy(_paymentResource, _price,
                        engine::Action<>(engine::Ref<UnlockableItem>(this), &UnlockableItem::OnUnlock));
  }
}

void UnlockableItem::TryToUnlockItem(engine::GameObject& /*other*/) {
  TryToUnlockItem();
}

void UnlockableItem::OnUnlock() {
  if (SaveSystem* save = SaveSystem::Instance()) {
    std::vector<UnlockableItemData>& records = save->Data.UnlockableItemsData;
    // An existing record is updated in place, so the id does not gain a second entry; appending
    // covers a list that has none.
    if (UnlockableItemData* record = UnlockableItemData::FindById(records, _id)) {
      record->IsUnlocked = true;
    } else {
      AppendRecord(records, _id, true);
    }
    save->SaveData();
  }
  // Set before the event, so listeners that read IsUnlocked get true. It is also set without a
  // save system, in which case the unlock is not stored.
  _isUnlocked = true;
  OnUnlockItem.Raise();
  // Runs after the listeners, which therefore still find the button and text showing the price.
  UpdateState();
}

}  // namespace Kestrolane

/*
 * Subscribes to the Trigger on its own object and changes the item count of a Backpack found on or
 * below whatever enters; without a Trigger it does nothing.
 */
#include "game/kit/Example/BackpackItemsAdder.h"

#include "engine/core/Ref.h"
#include "game/kit/Components/Backpack.h"
#include "game/kit/Components/Trigger.h"

namespace Kestrolane::Example {

void BackpackItemsAdder::Start() {
  if (Trigger* trigger = GetComponent<Trigger>()) {
    trigger->OnEnterTrigger += engine::Action<engine::GameObject&>(engine::Ref<BackpackItemsAdder>(this),
                                                                   &BackpackItemsAdder::OnEnter);
  }
}

void BackpackItemsAdder::OnEnter(engine::GameObject& other) {
  Backpack* backpack = other.GetComponentInChildren<Backpack>();
  if (backpack == nullptr) return;
  // With _itemsCount 3, a backpack of 5 is set to 8, or to 2 when _isAdder is false.
  backpack->SetItemsCount(backpack->ItemsCount() + (_isAdder ? _itemsCount : -_itemsCount));
}

}  // namespace Kestrolane::Example

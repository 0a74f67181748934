/*
 * Moves a touched fruit into the player's backpack, then raises the fruit's pickup event for its
 * listeners.
 */
#include "game/kit/Example/PlayerPicker.h"

#include "game/kit/Components/Trigger.h"
#include "game/kit/Example/Fruit.h"

namespace Kestrolane::SimpleGame {

void PlayerPicker::Start() {
  _specialBackpack = engine::Ref<SpecialBackpack>(GetComponentInChildren<SpecialBackpack>());
  if (Trigger* trigger = GetComponent<Trigger>())
    trigger->OnEnterTrigger +=
        engine::Action<engine::GameObject&>(engine::Ref<PlayerPicker>(this), &PlayerPicker::OnEnter);
}

void PlayerPicker::OnEnter(engine::GameObject& other) {
  Fruit* fruit = other.GetComponent<Fruit>();
  SpecialBackpack* backpack = _specialBackpack.Get();
  // Having a listener is the sign that a fruit may be picked.
  if (fruit == nullptr || backpack == nullptr || !fruit->OnPickup.HasListeners()) return;
  if (backpack->IsBackpackFull()) return;
  // An empty backpack takes any kind, whatever type it still shows; otherwise kinds never mix.
  if (backpack->ShowedItemsType() != fruit->resourceType && backpack->ItemsCount() > 0) return;
  backpack->AddItems(1, fruit->resourceType);
  fruit->OnPickup.Raise(*fruit);
}

}  // namespace Kestrolane::SimpleGame

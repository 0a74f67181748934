/*
 * Switches a light object on and off from the goods' shelf and inventory events. Both handlers
 * ignore the duration, so the light changes as soon as the event arrives and does not wait for the
 * flight to end.
 */
#include "game/Animations/TunrOnLightOnshelf.h"

namespace Kestrolane {

void TunrOnLightOnshelf::Awake() {
  _item = engine::Ref<Goods>(GetComponent<Goods>());
}

void TunrOnLightOnshelf::OnEnable() {
  if (Goods* goods = _item.Get()) {
    goods->AddedToShelf += engine::Action<float>(this, &TunrOnLightOnshelf::OnAddedToShelf);
    goods->AddedToInventory += engine::Action<float>(this, &TunrOnLightOnshelf::OnAddedToInventory);
  }
}

// The light keeps its last state here; only the subscriptions end.
void TunrOnLightOnshelf::OnDisable() {
  if (Goods* goods = _item.Get()) {
    goods->AddedToShelf -= engine::Action<float>(this, &TunrOnLightOnshelf::OnAddedToShelf);
    goods->AddedToInventory -= engine::Action<float>(this, &TunrOnLightOnshelf::OnAddedToInventory);
  }
}

void TunrOnLightOnshelf::OnAddedToShelf(float /*duration*/) {
  SetLight(true);
}

void TunrOnLightOnshelf::OnAddedToInventory(float /*duration*/) {
  SetLight(false);
}

void TunrOnLightOnshelf::SetLight(bool on) {
  if (engine::GameObject* light = _light.Get()) light->SetActive(on);
}

}  // namespace Kestrolane

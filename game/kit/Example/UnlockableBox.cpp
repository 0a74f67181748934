/*
 * Chooses the material from the item's present state, once at start and again at each unlock
 * event. An item unlocked before Start therefore shows correctly without an event.
 */
#include "game/kit/Example/UnlockableBox.h"

#include "engine/core/GameObject.h"

namespace Kestrolane::Example {

void UnlockableBox::Start() {
  _meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  if (UnlockableItem* item = _unlockableItem.Get())
    item->OnUnlockItem += engine::Action<>(engine::Ref<UnlockableBox>(this), &UnlockableBox::ShowState);
  ShowState();
}

void UnlockableBox::ShowState() {
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (renderer == nullptr) return;
  const UnlockableItem* item = _unlockableItem.Get();
  // With no item linked, the box shows the locked material.
  renderer->SetMaterial(item != nullptr && item->IsUnlocked() ? _unlocked : _locked);
}

}  // namespace Kestrolane::Example

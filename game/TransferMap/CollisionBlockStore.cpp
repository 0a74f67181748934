/*
 * Routes a tap on a store block to the panel that ManagerTransferMap shows for it.
 */
#include "game/TransferMap/CollisionBlockStore.h"

#include "CoreLib/Runtime/Core/KEvent.h"
#include "game/TransferMap/ManagerTransferMap.h"
#include "game/WorldMap/StoreBlock.h"

namespace Kestrolane {

void CollisionBlockStore::OnColliderTap() {
  // Sent before the checks, so listeners also hear taps that open no panel.
  vn::corelib::KEvent::Dispatch("CLICK_WORLDMAP_GROUND");
  StoreBlock* block = _storeBlock.Get();
  ManagerTransferMap* map = ManagerTransferMap::Instance();
  if (block == nullptr || map == nullptr || map->InTransfer()) return;
  block->isUnlock ? map->ShowInfoStore(*block) : map->ShowInfoLockStore(*block);
}

}  // namespace Kestrolane

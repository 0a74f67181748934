#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/physics/ColliderTapHandler.h"
#include "game/WorldMap/StoreBlock.h"

namespace Kestrolane {

// A store block's tap collider on the world map: every tap raises "CLICK_WORLDMAP_GROUND"; with a
// block and no store opening running, it opens the block's information panel, or the lock panel
// for a locked store.
class CollisionBlockStore : public engine::Behaviour, public engine::ColliderTapHandler {
 public:
  void OnColliderTap() override;

  engine::Ref<StoreBlock> _storeBlock;

  template <class V>
  void VisitFields(V& v) {
    v("_storeBlock", _storeBlock);
  }
};

}  // namespace Kestrolane

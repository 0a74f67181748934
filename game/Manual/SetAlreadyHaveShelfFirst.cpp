/*
 * Records the purchase under a key built by GameUtil::StoreKey and flushes the preferences at
 * once.
 */
#include "game/Manual/SetAlreadyHaveShelfFirst.h"

#include "engine/core/Runtime.h"
#include "game/Systems/GameUtil.h"

namespace Kestrolane {

void SetAlreadyHaveShelfFirst::OnSpawned(GoodsHolder* /*holder*/) {
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  store.SetInt(GameUtil::StoreKey(kKey), 1);
  store.Flush();
}

}  // namespace Kestrolane

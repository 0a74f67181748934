/*
 * Applies the level of an upgrade row to the trees' grow time, once on waking and again on each
 * upgrade event.
 */
#include "game/kit/Example/Garden.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Kestrolane::SimpleGame {

void Garden::Awake() {
  UpgradableItem* upgrade = _growTimeUpgradableItem.Get();
  if (upgrade == nullptr) return;
  upgrade->OnUpgradeItem += engine::Action<int32_t>(engine::Ref<Garden>(this), &Garden::ApplyGrowTime);
  // The event fires only on upgrades, so a level already reached must be applied here.
  ApplyGrowTime(upgrade->UpgradeLevel());
}

void Garden::ApplyGrowTime(int32_t level) {
  // The negative test comes first because the cast would turn -1 into a huge index. An empty list
  // fails for every level.
  if (level < 0 || static_cast<size_t>(level) >= _growTime.size()) {
    engine::Runtime::Current().GetLog().Error("Garden: _growTime has " + std::to_string(_growTime.size()) +
                                              " times, no index " + std::to_string(level) +
                                              "; the grow time is unchanged.");
    return;
  }
  for (const engine::Ref<Tree>& tree : _trees) {
    if (tree) tree->GrowTime = static_cast<float>(_growTime[static_cast<size_t>(level)]);
  }
}

}  // namespace Kestrolane::SimpleGame

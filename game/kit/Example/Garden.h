#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/kit/Components/UpgradableItem.h"
#include "game/kit/Example/Tree.h"

namespace Kestrolane::SimpleGame {

// The garden's grow-time upgrade: each level sets every tree's GrowTime from the list.
class Garden : public engine::Behaviour {
 public:
  // Every tree's GrowTime = _growTime[level]; a level past the list is logged and changes nothing.
  void ApplyGrowTime(int32_t level);

  std::vector<engine::Ref<Tree>> _trees;
  engine::Ref<UpgradableItem> _growTimeUpgradableItem;
  std::vector<int32_t> _growTime;

  template <class V>
  void VisitFields(V& v) {
    v("_trees", _trees);
    v("_growTimeUpgradableItem", _growTimeUpgradableItem);
    v("_growTime", _growTime);
  }

 protected:
  void Awake() override;
};

}  // namespace Kestrolane::SimpleGame

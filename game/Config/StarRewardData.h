#pragma once

#include <cstdint>
#include <vector>

#include "game/Config/ItemLevelUp.h"
#include "game/Config/TypeReward.h"

namespace Kestrolane {

// One star reward: its kind, amount and what the level-up screen shows.
struct StarRewardData {
  Kestrolane::TypeReward TypeReward = Kestrolane::TypeReward::Money;
  int32_t Value = 0;
  std::vector<ItemLevelUp> itemLevelUps;

  template <class V>
  void VisitFields(V& v) {
    v("TypeReward", TypeReward);
    v("Value", Value);
    v("itemLevelUps", itemLevelUps);
  }
};

}  // namespace Kestrolane

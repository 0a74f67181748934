/*
 * Groups one store's star numbers with its rewards and passes each member by name and reference to
 * a visitor, which must handle vectors, one of them of nested records.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/Config/StarRewardData.h"

namespace Kestrolane {

// One store's star thresholds and rewards.
struct StarLevel {
  int32_t Level = 0;
  std::vector<int32_t> StarRewardRequire;
  std::vector<int32_t> LevelStarRequirements;
  std::vector<StarRewardData> StarRewardDatas;

  template <class V>
  void VisitFields(V& v) {
    v("Level", Level);
    v("StarRewardRequire", StarRewardRequire);
    v("LevelStarRequirements", LevelStarRequirements);
    v("StarRewardDatas", StarRewardDatas);
  }
};

}  // namespace Kestrolane

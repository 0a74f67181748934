#pragma once

#include <vector>

#include "game/Config/StarLevel.h"

namespace Kestrolane {

// The star levels, one per store index.
struct StarLevelConfig {
  std::vector<StarLevel> StarLevels;

  template <class V>
  void VisitFields(V& v) {
    v("StarLevels", StarLevels);
  }
};

}  // namespace Kestrolane

#pragma once

#include <vector>

#include "game/Config/DataLevel.h"

namespace Kestrolane {

// One entry per store index; its length is the number of stores.
struct SetupStartGameConfig {
  std::vector<DataLevel> DataLevels;

  template <class V>
  void VisitFields(V& v) {
    v("DataLevels", DataLevels);
  }
};

}  // namespace Kestrolane

#pragma once

#include <memory>
#include <vector>

#include "game/StoreV2/SceneRefData.h"

namespace Kestrolane {

// The store scenes, one per store index; the loading scene and the world map open a store by it.
struct ListSceneLevelConfig {
  std::vector<std::shared_ptr<const SceneRefData>> sceneLevel;

  template <class V>
  void VisitFields(V& v) {
    v("sceneLevel", sceneLevel);
  }
};

}  // namespace Kestrolane

#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/Config/ListSceneLevelConfig.h"

namespace Kestrolane {

// The loading scene's component: at start it opens the last store played ("SceneBeforeExitGame",
// index 0 when absent). A stored index outside the scene list, as after a build with fewer stores,
// is logged and opens index 0.
class LoadingGame : public engine::Behaviour {
 public:
  std::shared_ptr<const ListSceneLevelConfig> listSceneLevelConfig;

  template <class V>
  void VisitFields(V& v) {
    v("listSceneLevelConfig", listSceneLevelConfig);
  }

 protected:
  void Start() override;
};

}  // namespace Kestrolane

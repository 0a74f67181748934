#pragma once

#include <string>

#include "engine/core/SceneLoader.h"

namespace engine {

// Scenes from scene files: the build list comes from <content root>/build.json,
//   {"scenes": [{"name": "Loading", "path": "scenes/Loading"}, ...]}   (index = position)
// and each scene's objects from <path>.scene.json. A malformed scene file is refused when the load
// is requested, so the scene that is up stays as it is. Per runtime (see Runtime::Statics).
class ContentScenes final : public SceneLoader {
 public:
  // Appends the build list to the runtime's scene manager and makes this its scene loader. False,
  // with an error logged, when the list is missing or malformed; then nothing changes.
  static bool Install();

  // A scene file that exists and is well formed.
  bool Contains(const std::string& path) const override;
  void Populate(const SceneInfo& scene) override;
};

}  // namespace engine

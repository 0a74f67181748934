#pragma once

#include <string>

#include "engine/core/SceneInfo.h"

namespace engine {

// Creates the objects of a scene, keyed by the scene's path.
class SceneLoader {
 public:
  virtual ~SceneLoader() = default;
  virtual bool Contains(const std::string& path) const = 0;
  // Creates the scene's objects with GameObject::Create; the runtime runs their hooks afterwards.
  virtual void Populate(const SceneInfo& scene) = 0;
};

}  // namespace engine

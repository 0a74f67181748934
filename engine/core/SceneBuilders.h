#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/SceneLoader.h"

namespace engine {

// A scene loader made of functions registered by path, each creating one scene's objects.
class SceneBuilders : public SceneLoader {
 public:
  void Register(std::string path, std::function<void()> builder) {
    _builders[std::move(path)] = std::move(builder);
  }

  bool Contains(const std::string& path) const override { return _builders.contains(path); }
  void Populate(const SceneInfo& scene) override {
    if (auto found = _builders.find(scene.path); found != _builders.end()) found->second();
  }

 private:
  std::map<std::string, std::function<void()>> _builders;
};

}  // namespace engine

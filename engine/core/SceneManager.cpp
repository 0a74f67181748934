/*
 * Turns load requests into one pending entry and swaps the active scene object when told to. Both
 * LoadScene overloads resolve their argument to a build-list entry and hand it to Request, which
 * asks the loader for content before recording it; no objects are created here.
 */
#include "engine/core/SceneManager.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager(Log& log)
    : _log(log),
      _active(std::make_unique<Scene>(SceneInfo{-1, "Untitled", ""})),
      _persistent(SceneInfo{-1, "KeepAcrossLoads", ""}) {}

int32_t SceneManager::AddToBuildList(std::string name, std::string path) {
  // The index equals the entry's position, which lets LoadScene subscript the list directly.
  const auto index = static_cast<int32_t>(_buildList.size());
  _buildList.push_back({index, std::move(name), std::move(path)});
  return index;
}

bool SceneManager::LoadScene(int32_t buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int32_t>(_buildList.size())) {
    _log.Error("LoadScene: no scene with build index " + std::to_string(buildIndex) + " in the build list");
    return false;
  }
  return Request(_buildList[static_cast<size_t>(buildIndex)]);
}

bool SceneManager::LoadScene(std::string_view nameOrPath) {
  // Paths are tried over the whole list first, so a later entry's path beats an earlier entry's
  // name.
  for (const SceneInfo& scene : _buildList) {
    if (scene.path == nameOrPath) return Request(scene);
  }
  for (const SceneInfo& scene : _buildList) {
    if (scene.name == nameOrPath) return Request(scene);
  }
  _log.Error("LoadScene: no scene named '" + std::string(nameOrPath) + "' in the build list");
  return false;
}

bool SceneManager::Request(const SceneInfo& scene) {
  if (!_loader->Contains(scene.path)) {
    _log.Error("LoadScene: no content for scene '" + scene.name + "' at '" + scene.path + "'");
    return false;
  }
  _pending = scene;
  return true;
}

Scene& SceneManager::ReplaceActive(SceneInfo info) {
  // Destroys the previous Scene, so references from ActiveScene() end here.
  _active = std::make_unique<Scene>(std::move(info));
  return *_active;
}

}  // namespace engine

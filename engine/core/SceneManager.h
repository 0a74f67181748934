#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneInfo.h"

namespace engine {

class Log;

// The build list, the loaded scenes and load requests. A load is single-mode: the runtime applies
// the request at the start of the next frame, destroying every object of the active scene (the
// persistent set stays) before the new scene's objects are created.
class SceneManager {
 public:
  explicit SceneManager(Log& log);

  // Appends a scene to the build list and returns its index.
  int32_t AddToBuildList(std::string name, std::string path);
  const std::vector<SceneInfo>& BuildList() const { return _buildList; }

  // Scenes come from the builders unless another loader is set (null restores the builders).
  SceneBuilders& Builders() { return _builders; }
  void SetLoader(SceneLoader* loader) { _loader = loader != nullptr ? loader : &_builders; }

  // Requests a load for the next frame; a later request in the same frame replaces it. An index,
  // name or path not in the build list, or without content, is refused with an error log (false)
  // and the pending request, if any, stays.
  bool LoadScene(int32_t buildIndex);
  // By path, else by name.
  bool LoadScene(std::string_view nameOrPath);
  bool HasPendingLoad() const { return _pending.has_value(); }

  Scene& ActiveScene() { return *_active; }
  const Scene& ActiveScene() const { return *_active; }
  // The set KeepAcrossLoads moves roots into.
  Scene& PersistentScene() { return _persistent; }

 private:
  friend class Runtime;

  bool Request(const SceneInfo& scene);
  std::optional<SceneInfo> TakePendingLoad() { return std::exchange(_pending, std::nullopt); }
  SceneLoader& Loader() { return *_loader; }
  Scene& ReplaceActive(SceneInfo info);

  Log& _log;
  std::vector<SceneInfo> _buildList;
  SceneBuilders _builders;
  SceneLoader* _loader = &_builders;
  std::optional<SceneInfo> _pending;
  std::unique_ptr<Scene> _active;
  Scene _persistent;
};

}  // namespace engine

/*
 * Picks a scene index from the preferences, checks it against the configured list and loads that
 * scene. An empty list or an empty entry ends the start step with a logged error and no scene
 * change.
 */
#include "game/Systems/LoadingGame.h"

#include <string>

#include "engine/core/Runtime.h"
#include "game/Systems/Constants.h"

namespace Kestrolane {

void LoadingGame::Start() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // The conditional yields a temporary vector, whose life the const reference extends to the end
  // of the method.
  const auto& scenes = listSceneLevelConfig ? listSceneLevelConfig->sceneLevel
                                            : std::vector<std::shared_ptr<const SceneRefData>>{};
  if (scenes.empty()) {
    runtime.GetLog().Error("LoadingGame: the scene list is empty; no store to open");
    return;
  }
  int32_t index = runtime.Preferences().HasKey(Constants::SceneBeforeExitGame)
                      ? runtime.Preferences().GetInt(Constants::SceneBeforeExitGame)
                      : 0;
  // The sign is tested before the cast, since -1 as size_t would be a huge number. With three
  // scenes, a stored 3 opens index 0.
  if (index < 0 || static_cast<size_t>(index) >= scenes.size()) {
    runtime.GetLog().Error("LoadingGame: the stored scene index " + std::to_string(index) +
                           " is outside the scene list (" + std::to_string(scenes.size()) +
                           " scenes); opening index 0");
    index = 0;
  }
  const auto& scene = scenes[static_cast<size_t>(index)];
  if (!scene) {
    runtime.GetLog().Error("LoadingGame: scene list entry " + std::to_string(index) + " is empty");
    return;
  }
  runtime.Scenes().LoadScene(scene->m_ScenePath);
}

}  // namespace Kestrolane

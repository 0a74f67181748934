#pragma once

#include <cstdint>
#include <string_view>

namespace Velmorant::Core {

// A scene switch that also releases every object kept across scene loads, except the app object.
class SceneUtil {
 public:
  SceneUtil() = delete;

  // Requests the load of the scene by name (or path) or build index; when the scene is known,
  // CancelDontDestroyObject(), then the app object is kept again (App::RegistDontDestroy). An
  // unknown scene is refused with the load's error and changes nothing.
  static void LoadSceneCompletely(std::string_view name);
  static void LoadSceneCompletely(int32_t index);

  // Deactivates every object of the scene graph and moves every root back into the active scene,
  // so that the next scene load removes it.
  static void CancelDontDestroyObject();
};

}  // namespace Velmorant::Core

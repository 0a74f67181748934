/*
 * Feeds the runtime's scene manager from content files. Install reads and checks the build list,
 * then registers its scenes and this loader; afterwards Contains answers whether a scene can be
 * loaded, and Populate builds its objects. Both go through Resources with the scene's path.
 */
#include "engine/content/ContentScenes.h"

#include <string>
#include <vector>

#include "engine/content/PrototypeBuilder.h"
#include "engine/content/RecordFormat.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Runtime.h"
#include "engine/services/json/JsonText.h"

namespace engine {

namespace {

struct BuildListEntry {
  std::string name;
  std::string path;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("path", path);
  }
};

struct BuildList {
  std::vector<BuildListEntry> scenes;

  template <class V>
  void VisitFields(V& v) {
    v("scenes", scenes);
  }
};

}  // namespace

bool ContentScenes::Install() {
  Runtime& runtime = Runtime::Current();
  const auto list = Resources::Load<BuildList>("build");
  if (!list) {
    runtime.GetLog().Error("Content: no readable build list (build.json) under " +
                           runtime.ContentPath().string());
    return false;
  }
  // The whole list is checked before the first scene is added, so a bad last entry leaves the
  // scene manager untouched.
  for (size_t i = 0; i < list->scenes.size(); ++i) {
    // The quote opened before the field name is closed by each message below: a bad path in the
    // second entry reads 'scenes[1].path'.
    const std::string field = "Content refused: build.json: field 'scenes[" + std::to_string(i) + "]";
    if (list->scenes[i].name.empty() || list->scenes[i].path.empty()) {
      runtime.GetLog().Error(field + "': a scene needs a name and a path");
      return false;
    }
    // An empty fault text means the path is acceptable.
    if (const std::string fault = Resources::PathFault(list->scenes[i].path); !fault.empty()) {
      runtime.GetLog().Error(field + ".path': path " + DumpCompactJson(list->scenes[i].path) +
                             " refused: " + fault);
      return false;
    }
  }
  for (const BuildListEntry& scene : list->scenes) runtime.Scenes().AddToBuildList(scene.name, scene.path);
  // The loader is the runtime's own instance, so the pointer handed over does not refer to a local
  // object.
  runtime.Scenes().SetLoader(&runtime.Statics<ContentScenes>());
  return true;
}

bool ContentScenes::Contains(const std::string& path) const {
  // Loads the file instead of testing for its presence, so a malformed one also answers false.
  return Resources::Load<SceneFile>(path) != nullptr;
}

void ContentScenes::Populate(const SceneInfo& scene) {
  const auto file = Resources::Load<SceneFile>(scene.path);
  if (!file) return;
  // Every object is built before activation starts, and activation receives the same prototype and
  // the list Build returned.
  const std::vector<GameObject*> objects = PrototypeBuilder::Build(*file->prototype);
  PrototypeBuilder::Activate(*file->prototype, objects);
}

}  // namespace engine

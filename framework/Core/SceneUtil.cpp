#include "framework/Core/SceneUtil.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Core/App.h"

namespace Velmorant::Core {

namespace {

// The load request goes first: a scene that cannot load must not cost the kept objects.
template <class Scene>
void LoadCompletely(Scene scene) {
  if (!engine::Runtime::Current().Scenes().LoadScene(scene)) return;
  SceneUtil::CancelDontDestroyObject();
  if (App* app = App::Instance()) app->RegistDontDestroy();
}

}  // namespace

void SceneUtil::LoadSceneCompletely(std::string_view name) {
  LoadCompletely(name);
}

void SceneUtil::LoadSceneCompletely(int32_t index) {
  LoadCompletely(index);
}

void SceneUtil::CancelDontDestroyObject() {
  engine::Runtime& runtime = engine::Runtime::Current();
  const std::vector<engine::GameObject*> all = runtime.AllObjects();
  std::vector<engine::Ref<engine::GameObject>> objects(all.begin(), all.end());
  for (const engine::Ref<engine::GameObject>& ref : objects) {
    engine::GameObject* object = ref.Get();
    if (object == nullptr) continue;  // a disable hook destroyed it
    object->SetActive(false);
    if (object->GetTransform().Parent() == nullptr) runtime.MoveToActiveScene(*object);
  }
}

}  // namespace Velmorant::Core

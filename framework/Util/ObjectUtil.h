#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeName.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/Util/PrefabLoader.h"

namespace Velmorant::Util {

// Clones templates under a parent with given local values, loads and clones templates by path or
// by id, destroys a component's object safely and sets a layer on a whole hierarchy.
class ObjectUtil {
 public:
  // The clone (its local position, scale and rotation exactly as given, whatever the parent's
  // placement), or null (logged) without a template.
  static engine::GameObject* Instantiate(const engine::Template* original, engine::Transform* parent,
                                         engine::Vector3 pos = engine::Vector3::Zero(),
                                         engine::Vector3 scale = engine::Vector3::One(),
                                         engine::Quaternion rot = engine::Quaternion::Identity());

  // The clone's component T, or null (logged, naming T). A clone without T stays in the scene.
  template <class T>
  static T* Instantiate(const engine::Template* original, engine::Transform* parent,
                        engine::Vector3 pos = engine::Vector3::Zero(),
                        engine::Vector3 scale = engine::Vector3::One(),
                        engine::Quaternion rot = engine::Quaternion::Identity()) {
    engine::GameObject* clone = Instantiate(original, parent, pos, scale, rot);
    if (clone == nullptr) {
      Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: " + engine::FullTypeName<T>());
      return nullptr;
    }
    T* component = clone->GetComponent<T>();
    if (component == nullptr) {
      Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: " + engine::FullTypeName<T>());
    }
    return component;
  }

  // By resource path: null without a message when there is no template there.
  template <class T>
  static T* LoadAndInstantiate(std::string_view path, engine::Transform* parent,
                               engine::Vector3 pos = engine::Vector3::Zero(),
                               engine::Vector3 scale = engine::Vector3::One(),
                               engine::Quaternion rot = engine::Quaternion::Identity()) {
    const auto original = engine::Resources::Load<engine::Template>(path);
    if (!original) return nullptr;
    return Instantiate<T>(original.get(), parent, pos, scale, rot);
  }

  // By id through PrefabLoader, which logs its own misses.
  template <class T>
  static T* LoadAndInstantiate(int32_t key, engine::Transform* parent,
                               engine::Vector3 pos = engine::Vector3::Zero(),
                               engine::Vector3 scale = engine::Vector3::One(),
                               engine::Quaternion rot = engine::Quaternion::Identity()) {
    const auto original = PrefabLoader::Instance().GetPrefab<T>(key);
    if (!original) return nullptr;
    return Instantiate<T>(original.get(), parent, pos, scale, rot);
  }

  // Destroys the component's whole object when the component still lives.
  template <class T>
  static void SafeDestroy(T* component) {
    engine::Ref<T> alive(component);
    if (alive) engine::Object::Destroy(alive->GetGameObject());
  }

  static void ChangeLayerWithAllChilds(engine::GameObject* object, int32_t layer);

 private:
  static void Error(const std::string& message) { engine::Runtime::Current().GetLog().Error(message); }
};

}  // namespace Velmorant::Util

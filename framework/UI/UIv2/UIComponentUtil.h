#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace Velmorant::UIv2 {

// Child and component lookup by a slash-separated path below an object.
class UIComponentUtil {
 public:
  // The descendant at `path` below `self`, or null; with no `self` an error.
  static engine::Transform* FindChild(engine::Transform* self, std::string_view path);

  // The component of type T on the descendant at `path`; null when it has none. With no `self`, or
  // when the descendant is missing, an error and null.
  template <class T>
  static T* FindComponent(engine::Transform* self, std::string_view path) {
    engine::Transform* child = self != nullptr ? self->Find(path) : nullptr;
    if (child == nullptr) {
      NotFound(engine::ShortTypeName<T>(), path);
      return nullptr;
    }
    return child->GetGameObject().GetComponent<T>();
  }
  template <class T>
  static T* FindComponent(engine::GameObject* self, std::string_view path) {
    return FindComponent<T>(self != nullptr ? &self->GetTransform() : nullptr, path);
  }
  template <class T>
  static T* FindComponent(engine::Component* self, std::string_view path) {
    return FindComponent<T>(self != nullptr ? &self->GetTransform() : nullptr, path);
  }

 private:
  static void NotFound(const std::string& typeName, std::string_view path);
};

}  // namespace Velmorant::UIv2

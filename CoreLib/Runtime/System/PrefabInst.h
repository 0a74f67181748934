#pragma once

#include <string>

#include "CoreLib/Runtime/Core/TypeNames.h"
#include "CoreLib/Runtime/System/IKPoolHandler.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

// One pooled instance: its object, its pool handler and the component the typed Get hands out.
struct PrefabInst {
  std::string poolId;
  engine::Ref<engine::GameObject> go;
  engine::Ref<IKPoolHandler> handler;  // the object's first IKPoolHandler, looked up at creation
  engine::Ref<engine::Component> cache;

  // Destroys the instance's object (at the end of the frame); nothing when it is gone already.
  void Destroy() const {
    if (engine::GameObject* object = go.Get()) engine::Object::Destroy(object);
  }

  // Component T of the object. The first type asked for is remembered; asking for another type
  // looks it up afresh each time, with the warning "GetComponent with different types will not have
  // cache benefit {T} | {cached type}".
  template <class T>
  T* GetComponent() {
    engine::GameObject* object = go.Get();
    if (object == nullptr) return nullptr;
    if (!cache) {
      T* found = object->GetComponent<T>();
      cache = dynamic_cast<engine::Component*>(found);
      return found;
    }
    if (T* cached = dynamic_cast<T*>(cache.Get())) return cached;
    engine::Runtime::Current().GetLog().Warning(
        "GetComponent with different types will not have cache benefit " + FullTypeName(typeid(T)) + " | " +
        FullTypeName(typeid(*cache.Get())));
    return object->GetComponent<T>();
  }
};

}  // namespace vn::corelib

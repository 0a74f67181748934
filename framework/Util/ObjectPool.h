#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/Util/PoolBase.h"

namespace Velmorant::Util {

// A pool of scene components: returned objects are deactivated (while InactiveObject is set),
// terminated ones destroyed with their whole object. Getting an object does not activate it.
template <class T>
class ObjectPool : public PoolBase<engine::Ref<T>> {
 public:
  using Handle = engine::Ref<T>;
  using Base = PoolBase<Handle>;

  bool InactiveObject = true;

  // The caller's generator, given `origin`.
  ObjectPool(Handle origin, typename Base::Generator generator, int32_t capacity)
      : Base(std::move(origin), std::move(generator), &Terminator) {
    this->Fill(capacity);
  }
  // Copies of the component template under `initParent` (keeping the template's local placement),
  // each named like the template and passed to `initializer` when given. Origin stays empty: the
  // template is the origin.
  ObjectPool(std::shared_ptr<const engine::Template> original, engine::Transform* initParent,
             int32_t capacity)
      : ObjectPool(std::move(original), initParent, nullptr, capacity) {}
  ObjectPool(std::shared_ptr<const engine::Template> original, engine::Transform* initParent,
             std::function<void(T&)> initializer, int32_t capacity)
      : Base(Handle(), CopyOf(std::move(original), initParent, std::move(initializer)), &Terminator) {
    this->Fill(capacity);
  }

  static void Terminator(const Handle& item) {
    if (T* component = item.Get()) engine::Object::Destroy(component->GetGameObject());
  }

 protected:
  void OnReturn(const Handle& item) override {
    if (T* component = item.Get(); component != nullptr && InactiveObject)
      component->GetGameObject().SetActive(false);
  }

 private:
  static typename Base::Generator CopyOf(std::shared_ptr<const engine::Template> original,
                                         engine::Transform* initParent, std::function<void(T&)> initializer) {
    engine::Ref<engine::GameObject> parent;
    if (initParent != nullptr) parent = &initParent->GetGameObject();
    return [original, parent, initializer](const Handle&) -> Handle {
      if (!original) return Handle();
      engine::GameObject& copy =
          parent ? engine::Instantiate(*original, parent->GetTransform()) : engine::Instantiate(*original);
      copy.SetName(original->Name());
      T* component = copy.GetComponent<T>();
      if (component != nullptr && initializer) initializer(*component);
      return Handle(component);
    };
  }
};

}  // namespace Velmorant::Util

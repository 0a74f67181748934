/*
 * Builds a prototype in three passes: the objects with their hierarchy, the components with their
 * values, then the references. Binding comes last because a reference may point forward, to an
 * object or component later in the list.
 */
#include "engine/content/PrototypeBuilder.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

void MakeObjects(const Prototype& prototype, std::vector<GameObject*>& objects) {
  for (const ObjectPrototype& entry : prototype.objects) {
    GameObject& object = GameObject::Create(entry.name);
    objects.push_back(&object);
    object.SetTag(entry.tag);
    object.SetLayer(entry.layer);
    // A child takes its own flag at once, while a root stays inactive whatever its entry says,
    // until Activate.
    object.SetActive(entry.parent >= 0 && entry.active);
    Transform& transform = object.GetTransform();
    // Pre-order puts the parent at a smaller index, so it is already in the list.
    if (entry.parent >= 0)
      transform.SetParent(&objects[static_cast<size_t>(entry.parent)]->GetTransform(), false);
    transform.SetLocalPosition(entry.position);
    transform.SetLocalRotation(entry.rotation);
    transform.SetLocalScale(entry.scale);
  }
  std::vector<std::vector<Component*>> made(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) {
    for (const ComponentPrototype& entry : prototype.objects[i].components) {
      Component& component = entry.type->addTo(*objects[i]);
      entry.type->copy(*entry.values, component);
      // The reader refuses a disabled component that is not a Behaviour, which is what makes this
      // unchecked cast valid.
      if (!entry.enabled) static_cast<Behaviour&>(component).SetEnabled(false);
      made[i].push_back(&component);
    }
  }
  std::vector<BoundRef> bound;
  for (size_t i = 0; i < objects.size(); ++i) {
    const auto& components = prototype.objects[i].components;
    for (size_t c = 0; c < components.size(); ++c) {
      if (components[c].refs.empty()) continue;
      bound.clear();
      for (const ResolvedRef& ref : components[c].refs) {
        // A negative component index means the object itself; object 2 with component 1 gives
        // made[2][1].
        Object* target = ref.component < 0 ? static_cast<Object*>(objects[ref.object])
                                           : made[ref.object][static_cast<size_t>(ref.component)];
        bound.push_back({ref.field, ref.element, target, ref.nested});
      }
      components[c].type->bind(*made[i][c], bound);
    }
  }
}

}  // namespace

std::vector<GameObject*> PrototypeBuilder::Build(const Prototype& prototype) {
  std::vector<GameObject*> objects;
  objects.reserve(prototype.objects.size());
  try {
    MakeObjects(prototype, objects);
  } catch (...) {
    // The list may be shorter than the prototype here, so the loop runs over what was created.
    for (size_t i = 0; i < objects.size(); ++i) {
      if (prototype.objects[i].parent < 0) Object::DestroyImmediate(objects[i]);
    }
    throw;
  }
  return objects;
}

void PrototypeBuilder::Activate(const Prototype& prototype, const std::vector<GameObject*>& objects) {
  for (size_t i = 0; i < objects.size(); ++i) {
    if (prototype.objects[i].parent < 0) objects[i]->SetActive(prototype.objects[i].active);
  }
}

}  // namespace engine

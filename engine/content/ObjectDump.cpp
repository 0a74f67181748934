/*
 * Walks an object tree depth first and returns it as JSON whose keys keep the order they are
 * written in. Local placement passes through FieldDumper by way of Header, component fields go
 * through the dump function of the registered type, and children are handled by calling Of again.
 */
#include "engine/content/ObjectDump.h"

#include "engine/content/ComponentTypes.h"
#include "engine/content/FieldDumper.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// The placement and flags, written through the same dumper as component fields.
struct Header {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;

  template <class V>
  void VisitFields(V& v) {
    v("position", position);
    v("rotation", rotation);
    v("scale", scale);
  }
};

}  // namespace

nlohmann::ordered_json ObjectDump::Of(GameObject& object) {
  nlohmann::ordered_json dump;
  dump["id"] = object.InstanceId();
  dump["name"] = object.Name();
  dump["tag"] = object.Tag();
  dump["layer"] = object.Layer();
  dump["active"] = object.ActiveSelf();
  const Transform& transform = object.GetTransform();
  Header header{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
  FieldDumper placement;
  header.VisitFields(placement);
  const nlohmann::ordered_json pose = placement.Take();
  // Merges the pose into the object's own entry, so position, rotation and scale stand beside name
  // and tag, not in a nested object.
  for (const auto& [key, value] : pose.items()) dump[key] = value;

  auto components = nlohmann::ordered_json::array();
  const ComponentTypes& types = ComponentTypes::Current();
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    Component& component = object.ComponentAt(i);
    const ComponentType* type = types.TypeOf(component);
    nlohmann::ordered_json entry;
    entry["id"] = component.InstanceId();
    entry["type"] = type != nullptr ? type->name : "(unregistered)";
    entry["enabled"] = component.Enabled();
    // An unregistered type has no dump function to call, so its entry keeps id, type and enabled
    // but has no fields key.
    if (type != nullptr) entry["fields"] = type->dump(component);
    components.push_back(std::move(entry));
  }
  dump["components"] = std::move(components);

  auto children = nlohmann::ordered_json::array();
  for (size_t i = 0; i < transform.ChildCount(); ++i)
    children.push_back(Of(transform.GetChild(i).GetGameObject()));
  dump["children"] = std::move(children);
  return dump;
}

}  // namespace engine

/*
 * Keeps two indexes over one set of descriptors: the name map owns them, and the type map points
 * into it. Registration fills both or neither, and lookups by name or by component return pointers
 * to the same entry.
 */
#include "engine/content/ComponentTypes.h"

#include "engine/core/Runtime.h"

namespace engine {

ComponentTypes& ComponentTypes::Current() {
  return Runtime::Current().Statics<ComponentTypes>();
}

bool ComponentTypes::Add(std::type_index id, ComponentType type) {
  const auto byType = _byType.find(id);
  const auto byName = _byName.find(type.name);
  // A repeat counts as harmless only when the name and the type lead to the same entry; finding
  // both in different entries is a conflict.
  if (byType != _byType.end() && byName != _byName.end() && byType->second == &byName->second) return true;
  if (byType != _byType.end() || byName != _byName.end()) {
    const std::string taken = byType != _byType.end()
                                  ? "its type is registered as '" + byType->second->name + "'"
                                  : "the name is taken by another type";
    Runtime::Current().GetLog().Error("Component type '" + type.name + "' refused: " + taken);
    return false;
  }
  // The key needs its own copy, because the descriptor is moved into the map with its name still
  // in use.
  std::string name = type.name;
  // Map nodes do not move when others are inserted, so this address stays good for the type index.
  const ComponentType& added = _byName.emplace(std::move(name), std::move(type)).first->second;
  _byType.emplace(id, &added);
  return true;
}

const ComponentType* ComponentTypes::Find(std::string_view name) const {
  const auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentTypes::TypeOf(const Component& component) const {
  // typeid looks at the object's dynamic type, so an unregistered subclass of a registered type
  // gives null.
  const auto found = _byType.find(typeid(component));
  return found == _byType.end() ? nullptr : found->second;
}

}  // namespace engine

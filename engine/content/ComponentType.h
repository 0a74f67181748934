#pragma once

#include <memory>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentRef.h"
#include "engine/content/FieldCopier.h"
#include "engine/content/FieldDumper.h"
#include "engine/content/FieldReader.h"
#include "engine/content/FieldRefBinder.h"
#include "engine/content/ReadContext.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// A component type known to content files by name, with the operations its one field declaration
// (`template <class V> void VisitFields(V&)`, base fields first) drives: reading a file's values,
// copying values to a new instance, binding references, and the debug dump.
struct ComponentType {
  std::string name;
  // An inert instance, on no object: it holds a template's values and never gets a hook.
  std::unique_ptr<Component> (*makeInert)() = nullptr;
  Component& (*addTo)(GameObject& object) = nullptr;
  void (*read)(Component& component, const nlohmann::ordered_json& fields, ReadContext& context) = nullptr;
  void (*copy)(const Component& from, Component& to) = nullptr;
  void (*bind)(Component& component, std::span<const BoundRef> refs) = nullptr;
  nlohmann::ordered_json (*dump)(Component& component) = nullptr;

  template <class T>
  static ComponentType Of(std::string name);
};

template <class T>
ComponentType ComponentType::Of(std::string name) {
  ComponentType type;
  type.name = std::move(name);
  type.makeInert = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
  type.addTo = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
  type.read = [](Component& component, const nlohmann::ordered_json& fields, ReadContext& context) {
    FieldReader reader(fields, context);
    static_cast<T&>(component).VisitFields(reader);
    reader.RefuseUnknown();
    reader.Check(static_cast<const T&>(component));
  };
  type.copy = [](const Component& from, Component& to) {
    FieldCopier copier;
    FieldCopier::Collect collect(copier);
    const_cast<T&>(static_cast<const T&>(from)).VisitFields(collect);
    static_cast<T&>(to).VisitFields(copier);
  };
  type.bind = [](Component& component, std::span<const BoundRef> refs) {
    FieldRefBinder binder(refs);
    static_cast<T&>(component).VisitFields(binder);
  };
  type.dump = [](Component& component) {
    FieldDumper dumper;
    static_cast<T&>(component).VisitFields(dumper);
    return dumper.Take();
  };
  return type;
}

}  // namespace engine

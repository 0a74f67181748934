/*
 * Calls component methods by name. A name leads to a list of entries, one per component type and
 * argument kind, and Call tries them in registration order on the components of an object. The
 * invoker of an entry casts the component to its type and answers false if that fails, which sends
 * Call on to the next entry.
 */
#include "engine/core/MethodTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/HookCall.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

Transform* TransformOf(GameObject* object) {
  return object != nullptr ? &object->GetTransform() : nullptr;
}

std::string_view ArgumentKindName(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no";
    case ArgumentKind::Bool:
      return "a bool";
    case ArgumentKind::Int:
      return "a whole-number";
    case ArgumentKind::Float:
      return "a number";
    case ArgumentKind::Text:
      return "a text";
    case ArgumentKind::Object:
      return "an object";
  }
  return "an unknown";
}

void MethodTable::Add(std::string name, std::type_index type, ArgumentKind kind, Invoker invoker) {
  std::vector<Entry>& entries = _entries[std::move(name)];
  for (const Entry& entry : entries) {
    if (entry.type == type && entry.kind == kind) return;
  }
  entries.push_back({type, kind, std::move(invoker)});
}

bool MethodTable::Takes(std::string_view name, ArgumentKind kind) const {
  const auto found = _entries.find(name);
  if (found == _entries.end()) return false;
  for (const Entry& entry : found->second) {
    if (entry.kind == kind) return true;
  }
  return false;
}

int32_t MethodTable::Call(GameObject& object, std::string_view name, const MethodArgument& argument) const {
  const auto found = _entries.find(name);
  if (found == _entries.end()) return 0;
  // A method may add or remove components: walk a snapshot of weak handles.
  std::vector<Ref<Component>> components;
  for (size_t i = 0; i < object.ComponentCount(); ++i) components.emplace_back(object.ComponentAt(i));
  int32_t called = 0;
  for (const Ref<Component>& handle : components) {
    Component* component = handle.Get();
    // Also skips a component that an earlier method of this same call destroyed or marked.
    if (component == nullptr || component->IsMarkedForDestroy()) continue;
    for (const Entry& entry : found->second) {
      // Kinds must be equal, with no conversion: an int argument does not reach a float method.
      // The std::get in the invoker relies on this match.
      if (entry.kind != KindOf(argument)) continue;
      bool took = true;  // a method that throws was still the receiver
      CallHook(*component, found->first.c_str(), [&] { took = entry.invoke(*component, argument); });
      if (took) {
        ++called;
        // When entries for a base and a derived type both fit the component, the one registered
        // first is the one called.
        break;
      }
    }
  }
  return called;
}

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/content/ComponentType.h"

namespace engine {

class Component;

// The component types content files may name, each registered once with its fields. Per runtime
// (see Runtime::Statics): the game registers its types when it boots.
class ComponentTypes {
 public:
  static ComponentTypes& Current();

  // Registers T under `name`. Registering the same type under the same name again is a no-op;
  // a name or a type already taken otherwise is refused (false) with an error log.
  template <class T>
  static bool Register(std::string name) {
    return Current().Add(typeid(T), ComponentType::Of<T>(std::move(name)));
  }

  // The type with that name, or null.
  const ComponentType* Find(std::string_view name) const;
  // The registered type of a component, or null.
  const ComponentType* TypeOf(const Component& component) const;

 private:
  bool Add(std::type_index id, ComponentType type);

  std::map<std::string, ComponentType, std::less<>> _byName;
  std::unordered_map<std::type_index, const ComponentType*> _byType;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Prototype.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"

namespace engine {

// An object template: a tree of one root object with its components and children, inert (it has
// no objects and gets no hooks) and copied whole by Instantiate. Stored as <path>.template.json.
class Template {
 public:
  explicit Template(std::unique_ptr<const Prototype> prototype) : _prototype(std::move(prototype)) {}

  const std::string& Name() const { return _prototype->objects.front().name; }
  const Prototype& GetPrototype() const { return *_prototype; }

  // The root object's first component that is a T (a derived type counts), as the template holds
  // it: its plain fields carry the file's values and its references are empty, since they bind only
  // in a copy. Null when the root has none. Reads the template in place: no object is made and no
  // hook runs.
  template <class T>
  const T* GetRootComponent() const {
    for (const ComponentPrototype& component : _prototype->objects.front().components) {
      if (const T* values = dynamic_cast<const T*>(component.values.get())) return values;
    }
    return nullptr;
  }

 private:
  std::unique_ptr<const Prototype> _prototype;
};

template <>
struct AssetFormat<Template> {
  static constexpr std::string_view kExtensions[] = {".template.json"};
  static std::shared_ptr<const Template> Read(std::string text, ReadContext& context);
};

}  // namespace engine

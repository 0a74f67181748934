#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ComponentType.h"
#include "engine/content/ContentRef.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct ComponentPrototype {
  const ComponentType* type = nullptr;
  // An inert instance of the type holding the file's values; reference fields stay empty here and
  // are bound per build from `refs`.
  std::unique_ptr<Component> values;
  bool enabled = true;
  std::vector<ResolvedRef> refs;
};

// The plain members of an object entry, read like any record's fields.
struct ObjectHeader {
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int32_t layer = 0;
  bool active = true;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("tag", tag);
    v("layer", layer);
    v("active", active);
    v("position", position);
    v("rotation", rotation);
    v("scale", scale);
  }
};

struct ObjectPrototype : ObjectHeader {
  int32_t parent = -1;  // index in Prototype::objects, -1 for a root
  std::vector<ComponentPrototype> components;
};

// A content file checked whole and ready to build any number of times without reading it again:
// objects in pre-order (a parent before its children), field values held by inert components,
// references resolved to places in the list, assets loaded.
struct Prototype {
  std::string file;
  std::vector<ObjectPrototype> objects;
};

}  // namespace engine

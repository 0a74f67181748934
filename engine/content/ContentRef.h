#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Component;
class Object;

// A reference field of a content file waiting for its target: field `field` (the visiting index of
// a component's fields), element `element` of it for a list (-1 for a single reference), and the
// file-local id it names.
struct PendingRef {
  std::string name;  // the field's name, for messages
  size_t field = 0;
  int32_t element = -1;
  int64_t target = 0;
  bool wantsObject = false;                        // a game-object reference
  bool (*acceptsComponent)(Component&) = nullptr;  // for component references: the type test
};

// A reference of a template or scene resolved to the place of its target: object `object` of the
// prototype, and its component `component`, or -1 for the object itself.
struct ResolvedRef {
  size_t field = 0;
  int32_t element = -1;
  size_t object = 0;
  int32_t component = -1;
};

// A resolved reference bound to a built object.
struct BoundRef {
  size_t field = 0;
  int32_t element = -1;
  Object* target = nullptr;
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;
class Object;

// One step of the path from a component to a reference inside its records: field `field` (the
// visiting index among the record's fields) and element `element` of it for a list (-1 for the
// field itself).
struct RefStep {
  size_t field = 0;
  int32_t element = -1;
};

// A reference field of a content file waiting for its target: field `field` (the visiting index of
// a component's fields), element `element` of it for a list (-1 for a single reference), the steps
// `nested` down the records that hold the reference (empty when the field or list is the
// component's own), and the file-local id it names.
struct PendingRef {
  std::string name;  // the field's path, for messages
  size_t field = 0;
  int32_t element = -1;
  std::vector<RefStep> nested;
  int64_t target = 0;
  bool wantsObject = false;                        // a game-object reference
  bool (*acceptsComponent)(Component&) = nullptr;  // for component references: the type test
};

// A reference of a template or scene resolved to the place of its target: object `object` of the
// prototype, and its component `component`, or -1 for the object itself.
struct ResolvedRef {
  size_t field = 0;
  int32_t element = -1;
  std::vector<RefStep> nested;
  size_t object = 0;
  int32_t component = -1;
};

// A resolved reference bound to a built object.
struct BoundRef {
  size_t field = 0;
  int32_t element = -1;
  Object* target = nullptr;
  std::vector<RefStep> nested;
};

}  // namespace engine

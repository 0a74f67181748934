#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Prototype.h"
#include "engine/content/ReadContext.h"

namespace engine {

// Reads a scene or template file into a Prototype, checking all of it: the JSON, each object's and
// component's members, the component types, the field values and every reference. The first fault
// is thrown as a ContentError naming the file, the object and the field.
class PrototypeReader {
 public:
  static std::unique_ptr<const Prototype> Read(std::string_view text, ReadContext& context);
};

}  // namespace engine

/*
 * Reads a template through PrototypeReader and accepts it only with a single root, an object whose
 * parent index is negative.
 */
#include "engine/content/Template.h"

#include <algorithm>

#include "engine/content/PrototypeReader.h"

namespace engine {

std::shared_ptr<const Template> AssetFormat<Template>::Read(std::string text, ReadContext& context) {
  std::unique_ptr<const Prototype> prototype = PrototypeReader::Read(text, context);
  const auto roots = std::count_if(prototype->objects.begin(), prototype->objects.end(),
                                   [](const ObjectPrototype& object) { return object.parent < 0; });
  // Template::Name() and GetRootComponent() use objects.front() unchecked, so an empty list must
  // not get past here.
  if (roots != 1) {
    context.SetPlace({});
    context.Fail("objects",
                 "a template holds exactly one root object, this one has " + std::to_string(roots));
  }
  return std::make_shared<const Template>(std::move(prototype));
}

}  // namespace engine

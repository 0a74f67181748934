#pragma once

#include <memory>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"

namespace Velmorant::Util {

// A template whose root object carries a component T: the framework's form of a component
// template. Checked when it is loaded.
template <class T>
bool TemplateCarries(const engine::Template& original) {
  return original.GetRootComponent<T>() != nullptr;
}

// The template at `path` when its root carries T, else null.
template <class T>
std::shared_ptr<const engine::Template> LoadComponentTemplate(std::string_view path) {
  auto loaded = engine::Resources::Load<engine::Template>(path);
  if (loaded && !TemplateCarries<T>(*loaded)) return nullptr;
  return loaded;
}

}  // namespace Velmorant::Util

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Prototype.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"

namespace engine {

// A scene's objects as a content file, <path>.scene.json: any number of root objects.
struct SceneFile {
  std::unique_ptr<const Prototype> prototype;
};

template <>
struct AssetFormat<SceneFile> {
  static constexpr std::string_view kExtensions[] = {".scene.json"};
  static std::shared_ptr<const SceneFile> Read(std::string text, ReadContext& context);
};

}  // namespace engine

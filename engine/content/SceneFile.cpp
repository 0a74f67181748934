/*
 * Loads a scene file by handing its text to PrototypeReader and wrapping the resulting prototype.
 */
#include "engine/content/SceneFile.h"

#include "engine/content/PrototypeReader.h"

namespace engine {

std::shared_ptr<const SceneFile> AssetFormat<SceneFile>::Read(std::string text, ReadContext& context) {
  return std::make_shared<const SceneFile>(SceneFile{PrototypeReader::Read(text, context)});
}

}  // namespace engine

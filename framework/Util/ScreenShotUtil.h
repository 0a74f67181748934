#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Camera;
}

namespace Velmorant::Util {

// Renders a camera into a square picture and writes it as a PNG file.
class ScreenShotUtil {
 public:
  // Writes folder + "/" + fileName (".png" appended unless the name has it), creating the folder;
  // one trailing "/" of the folder is dropped. Errors for an empty folder or name and a missing
  // camera; the camera's target is none afterwards.
  static void SaveScene(std::string folder, std::string fileName, engine::Camera* camera, int32_t outputSize);
};

}  // namespace Velmorant::Util

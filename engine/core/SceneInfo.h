#pragma once

#include <cstdint>
#include <string>

namespace engine {

// An entry of the build list. Scenes not in the list have index -1.
struct SceneInfo {
  int32_t buildIndex = -1;
  std::string name;
  std::string path;
};

}  // namespace engine

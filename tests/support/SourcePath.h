#pragma once

#include <filesystem>

namespace engine::testing {

// The absolute path of a source file given as __FILE__. A build through ccache with a base folder
// compiles with paths relative to the build folder, while the tests run in a folder below it, so a
// relative path is looked up from the working folder and its parents.
inline std::filesystem::path SourceFile(const char* file) {
  const std::filesystem::path path(file);
  if (path.is_absolute()) return path;
  for (std::filesystem::path dir = std::filesystem::current_path();; dir = dir.parent_path()) {
    std::error_code error;
    if (std::filesystem::exists(dir / path, error)) return std::filesystem::weakly_canonical(dir / path);
    if (dir == dir.parent_path()) return path;
  }
}

}  // namespace engine::testing

#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace engine::testing {

// A folder made under the system's temporary folder with a name no other run holds, removed with
// everything in it when the object goes: tests running side by side and reruns never share files.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& prefix) : _path(Make(prefix)) {}
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& Path() const { return _path; }

 private:
  static std::filesystem::path Make(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::filesystem::filesystem_error("cannot make a temporary folder", pattern,
                                              std::error_code(errno, std::generic_category()));
    }
    return pattern;
  }

  std::filesystem::path _path;
};

}  // namespace engine::testing

#pragma once

#include <filesystem>
#include <string>

namespace sdk::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();

  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// The whole text of a file; empty when it does not exist.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace sdk::testing

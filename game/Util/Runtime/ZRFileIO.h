#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Kestrolane::Utils {

// Whole text files at paths the caller chooses. Failures are logged; nothing is thrown.
class ZRFileIO {
 public:
  ZRFileIO() = delete;

  // Writes the text atomically, so a failed write leaves the file as it was; logs the warning
  // "file saved at <path>", or the error "Can not write: <path>" with the failure.
  static bool SaveFileToPath(const std::string& filePath, const std::string& data);
  // The whole text; nothing for a missing file, and nothing with an error naming the file when it
  // cannot be read.
  static std::optional<std::string> LoadFileDataFromPath(const std::string& filePath);
  // Deletes the folder's own files except those named in `exceptionList`, then every sub-folder with
  // its contents.
  static void CleanFolder(const std::string& folderPath, const std::vector<std::string>& exceptionList = {});
};

}  // namespace Kestrolane::Utils

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/render/Texture2D.h"

namespace vn::corelib {

// A file store with two roots, the application's persistent data folder and its temporary cache
// folder, each joined with "KFileIO". Files are named by paths relative to a root; a path is
// normalised first, and one that is absolute or leaves its root is refused with the warning "Path
// outside the file store: {0}". Every failure is a logged warning and a false or empty result;
// nothing is thrown. Writes are atomic. The roots are set, and logged, on first use in a runtime.
class KFileIO {
 public:
  static std::string dataPath();
  static std::string cachePath();

  // The root joined with the normalised path; with `createPath` the folder that must hold it is
  // made first: its parent when the path has a "." anywhere (it names a file), else the path itself.
  // Empty for a refused path.
  static std::optional<std::string> GetPath(std::string_view relativePath, bool isTemp, bool createPath);
  static std::optional<std::string> GetTempPath(std::string_view relativePath, bool createPath);
  static std::optional<std::string> GetPersistentPath(std::string_view relativePath, bool createPath);

  // True when the file, or the folder with everything in it, is gone afterwards.
  static bool DeleteFile(std::string_view relativePath, bool inTemp);
  static bool EmptyFolder(std::string_view relativePath, bool inTemp);

  // Empty for a missing file; reading creates the missing folders of the path.
  static std::optional<std::string> ReadText(std::string_view fileName, bool inTemp);
  static bool WriteText(std::string_view fileName, std::string_view content, bool inTemp);
  static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view fileName, bool inTemp);
  static bool WriteBytes(std::string_view fileName, std::span<const uint8_t> bytes, bool inTemp);

  // By the extension in lower case: ".png" PNG, ".jpg" JPEG at quality 75; others are refused.
  static bool SaveImage(std::string_view fileName, const engine::Texture2D& image, bool inTemp);
  // A new texture decoded from the file; empty when the file is missing, empty or not an image.
  // With `markNonReadable` its pixels are released after the upload.
  static std::shared_ptr<engine::Texture2D> LoadImage(std::string_view fileName, bool inTemp,
                                                      bool markNonReadable);

 private:
  struct Statics;
  static Statics& State();
};

}  // namespace vn::corelib

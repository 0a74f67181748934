/*
 * Turns relative names into paths under one of two per-runtime roots and does the file work there.
 * The file operations get their path from GetPath, which relies on Resolve to refuse a name that
 * leaves its root, and they stop early when no path comes back. Images are encoded or decoded in
 * memory and pass through WriteBytes and ReadBytes, so they follow the same path rules and
 * warnings as raw bytes.
 */
#include "CoreLib/Runtime/Core/KFileIO.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/services/files/AtomicFile.h"
#include "engine/services/text/Format.h"
#include "sdk/capture/TextureCodec.h"

namespace vn::corelib {

namespace fs = std::filesystem;

namespace {

void Warn(std::string message) {
  engine::Runtime::Current().GetLog().Warning(std::move(message));
}

// The path under `root`, or empty when it is absolute or climbs out of the root.
std::optional<fs::path> Resolve(const fs::path& root, std::string_view relativePath) {
  const fs::path relative(relativePath);
  // Normalising works on the text alone, so the path need not exist: "a/../b.txt" becomes "b.txt"
  // and passes, while "a/../../b.txt" becomes "../b.txt" and is refused.
  const fs::path normal = relative.lexically_normal();
  // An absolute right-hand side would make `root / normal` discard the root, so rooted names are
  // refused first. In a normalised relative path a climbing ".." can stand only at the front,
  // which is why testing the first element is enough.
  if (relative.has_root_name() || relative.has_root_directory() ||
      (!normal.empty() && *normal.begin() == "..")) {
    Warn(engine::Format("Path outside the file store: {0}", relativePath));
    return std::nullopt;
  }
  // A name such as "a/.." normalises to "." and means the root itself.
  if (normal == ".") return root;
  return root / normal;
}

}  // namespace

struct KFileIO::Statics {
  // Only composes and logs the roots; the folders appear when GetPath is asked to create them.
  Statics() {
    engine::Runtime& runtime = engine::Runtime::Current();
    dataPath = runtime.GetFiles().PersistentDataPath() / "KFileIO";
    cachePath = runtime.GetFiles().TemporaryCachePath() / "KFileIO";
    runtime.GetLog().Info("KFileIO init!\ndataPath\t: " + dataPath.string() +
                          "\ncachePath \t: " + cachePath.string());
  }

  fs::path dataPath;
  fs::path cachePath;
};

KFileIO::Statics& KFileIO::State() {
  return engine::Runtime::Current().Statics<Statics>();
}

std::string KFileIO::dataPath() {
  return State().dataPath.string();
}

std::string KFileIO::cachePath() {
  return State().cachePath.string();
}

std::optional<std::string> KFileIO::GetPath(std::string_view relativePath, bool isTemp, bool createPath) {
  const Statics& state = State();
  const std::optional<fs::path> path = Resolve(isTemp ? state.cachePath : state.dataPath, relativePath);
  if (!path) return std::nullopt;
  if (!createPath) return path->string();
  // The dot is searched for in the whole name: "a/b.txt" makes "a", "a/b" makes "a/b", and
  // "v1.2/data" makes just "v1.2".
  const fs::path folder = relativePath.find('.') != std::string_view::npos ? path->parent_path() : *path;
  if (folder.empty()) return path->string();
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    // Clears `error` on success, so a code left by the is_directory test on a missing folder does
    // not cause a warning.
    fs::create_directories(folder, error);
    // A failed creation is only warned about; the path is still returned and the caller's own file
    // access decides the result.
    if (error) Warn(engine::Format("Exception: {0}\n{1}", error.message(), folder.string()));
  }
  return path->string();
}

std::optional<std::string> KFileIO::GetTempPath(std::string_view relativePath, bool createPath) {
  return GetPath(relativePath, true, createPath);
}

std::optional<std::string> KFileIO::GetPersistentPath(std::string_view relativePath, bool createPath) {
  return GetPath(relativePath, false, createPath);
}

bool KFileIO::DeleteFile(std::string_view relativePath, bool inTemp) {
  const std::optional<std::string> path = GetPath(relativePath, inTemp, false);
  if (!path) return false;
  std::error_code error;
  // Removing a file that is not there sets no error and so counts as success; a folder that still
  // has contents is an error.
  fs::remove(*path, error);
  if (error) {
    Warn(engine::Format("DeleteFile error: {0}\n{1}", error.message(), relativePath));
    return false;
  }
  return true;
}

bool KFileIO::EmptyFolder(std::string_view relativePath, bool inTemp) {
  const std::optional<std::string> path = GetPath(relativePath, inTemp, false);
  if (!path) return false;
  std::error_code error;
  // Takes the folder itself as well as its contents. If it fails partway, what was already removed
  // stays removed.
  fs::remove_all(*path, error);
  if (error) {
    Warn(engine::Format("EmptyFolder error: {0}\n{1}", error.message(), relativePath));
    return false;
  }
  return true;
}

std::optional<std::string> KFileIO::ReadText(std::string_view fileName, bool inTemp) {
  const std::optional<std::string> path = GetPath(fileName, inTemp, true);
  if (!path) return std::nullopt;
  std::error_code error;
  // A missing file is an ordinary result and ends here without a warning, unlike a file that
  // exists but cannot be opened.
  if (!fs::is_regular_file(*path, error)) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // Streaming an empty file sets the fail bit on `text`, not on `file`, so an empty file gives an
  // empty string and no warning.
  if (!file.is_open() || file.bad()) {
    Warn(engine::Format("ReadText error: {0}\n{1}\n{2}", "cannot read the file", fileName, *path));
    return std::nullopt;
  }
  return std::move(text).str();
}

bool KFileIO::WriteText(std::string_view fileName, std::string_view content, bool inTemp) {
  const std::optional<std::string> path = GetPath(fileName, inTemp, true);
  if (!path) return false;
  std::string error;
  if (!engine::WriteFileAtomically(*path, content, error)) {
    Warn(engine::Format("WriteText error: {0}\n{1}\n{2}", error, fileName, *path));
    return false;
  }
  return true;
}

std::optional<std::vector<uint8_t>> KFileIO::ReadBytes(std::string_view fileName, bool inTemp) {
  const std::optional<std::string> path = GetPath(fileName, inTemp, true);
  if (!path) return std::nullopt;
  std::error_code error;
  if (!fs::is_regular_file(*path, error)) return std::nullopt;
  std::ifstream file(*path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration. A file that did
  // not open also yields no bytes, so the stream is tested afterwards to tell it from an empty
  // one.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file.is_open() || file.bad()) {
    Warn(engine::Format("ReadBytes error: {0}\n{1}\n{2}", "cannot read the file", fileName, *path));
    return std::nullopt;
  }
  return bytes;
}

bool KFileIO::WriteBytes(std::string_view fileName, std::span<const uint8_t> bytes, bool inTemp) {
  const std::optional<std::string> path = GetPath(fileName, inTemp, true);
  if (!path) return false;
  std::string error;
  // A view of the caller's bytes, not a copy; the explicit size keeps zero bytes inside the data
  // from ending it.
  const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (!engine::WriteFileAtomically(*path, view, error)) {
    Warn(engine::Format("WriteBytes error: {0}\n{1}\n{2}", error, fileName, *path));
    return false;
  }
  return true;
}

bool KFileIO::SaveImage(std::string_view fileName, const engine::Texture2D& image, bool inTemp) {
  std::string extension = fs::path(fileName).extension().string();
  // The cast to unsigned char matters: std::tolower is undefined for the negative values a plain
  // char can hold.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::optional<std::vector<uint8_t>> bytes;
  if (extension == ".png") {
    bytes = sdk::TextureCodec::EncodeToPNG(image);
  } else if (extension == ".jpg") {
    bytes = sdk::TextureCodec::EncodeToJPG(image, sdk::TextureCodec::kDefaultJpegQuality);
  } else {
    // Also reached by ".jpeg" and by a name without an extension, before any folder is made.
    Warn("Unsupported save texture to " + extension + "!");
    return false;
  }
  // An encoder that gives nothing ends the call here, so an existing file is not replaced by an
  // empty one.
  if (!bytes || bytes->empty()) return false;
  return WriteBytes(fileName, *bytes, inTemp);
}

std::shared_ptr<engine::Texture2D> KFileIO::LoadImage(std::string_view fileName, bool inTemp,
                                                      bool markNonReadable) {
  const std::optional<std::vector<uint8_t>> bytes = ReadBytes(fileName, inTemp);
  if (!bytes || bytes->empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  // A file that does not decode gives nothing, so a cached image that went bad is fetched again.
  if (!sdk::TextureCodec::LoadImage(*texture, *bytes)) return nullptr;
  texture->Apply(markNonReadable);
  return texture;
}

}  // namespace vn::corelib

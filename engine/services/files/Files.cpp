#include "engine/services/files/Files.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "engine/services/files/AtomicFile.h"
#include "engine/services/files/MoveAside.h"

namespace engine {

namespace fs = std::filesystem;

Files::Files(fs::path persistentDataPath, fs::path temporaryCachePath, ErrorReporter reportError)
    : _persistentDataPath(std::move(persistentDataPath)),
      _temporaryCachePath(std::move(temporaryCachePath)),
      _reportError(std::move(reportError)) {
  MakeFolder(_persistentDataPath);
  MakeFolder(_temporaryCachePath);
}

bool Files::Report(std::string_view what, const fs::path& path, const std::string& reason) const {
  if (_reportError) _reportError("Files: cannot " + std::string(what) + " " + path.string() + ": " + reason);
  return false;
}

bool Files::Exists(const fs::path& path) const {
  std::error_code error;
  return fs::exists(path, error);
}

std::optional<std::string> Files::ReadText(const fs::path& path) const {
  std::ifstream file(path, std::ios::binary);
  if (!file.is_open()) {
    Report("read", path, "cannot open");
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    Report("read", path, "read error");
    return std::nullopt;
  }
  return std::move(text).str();
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& path) const {
  std::optional<std::string> text = ReadText(path);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

bool Files::WriteText(const fs::path& path, std::string_view text) const {
  std::string error;
  return WriteFileAtomically(path, text, error) || Report("write", path, error);
}

bool Files::WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) const {
  return WriteText(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::MakeFolder(const fs::path& path) const {
  std::error_code error;
  fs::create_directories(path, error);
  return !error || Report("make the folder", path, error.message());
}

bool Files::Delete(const fs::path& path) const {
  std::error_code error;
  fs::remove_all(path, error);
  return !error || Report("delete", path, error.message());
}

bool Files::Copy(const fs::path& from, const fs::path& to) const {
  std::error_code error;
  fs::copy(from, to, fs::copy_options::overwrite_existing | fs::copy_options::recursive, error);
  return !error || Report("copy " + from.string() + " to", to, error.message());
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, const DateTime& utcNow) const {
  std::string error;
  std::optional<fs::path> aside = MoveFileAside(path, utcNow, error);
  if (!aside) Report("move aside", path, error);
  return aside;
}

}  // namespace engine

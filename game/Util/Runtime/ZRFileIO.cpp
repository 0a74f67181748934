/*
 * Saves and loads whole text files and empties folders, reporting failures to the runtime's log.
 * Writing goes through the engine's atomic writer, while reading and deleting use the standard
 * library directly, mostly with error codes.
 */
#include "game/Util/Runtime/ZRFileIO.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/services/files/AtomicFile.h"

namespace Kestrolane::Utils {

namespace fs = std::filesystem;

namespace {

engine::Log& GetLog() {
  return engine::Runtime::Current().GetLog();
}

}  // namespace

bool ZRFileIO::SaveFileToPath(const std::string& filePath, const std::string& data) {
  std::string error;
  if (!engine::WriteFileAtomically(filePath, data, error)) {
    GetLog().Error("Can not write: " + filePath + "\n" + error);
    return false;
  }
  GetLog().Warning("file saved at " + filePath);
  return true;
}

std::optional<std::string> ZRFileIO::LoadFileDataFromPath(const std::string& filePath) {
  std::error_code code;
  // A path that names a directory also ends here, without a log entry.
  if (!fs::is_regular_file(filePath, code)) return std::nullopt;
  std::ifstream file(filePath, std::ios::binary);
  std::ostringstream text;
  if (!file || !(text << file.rdbuf())) {
    GetLog().Error("Can not read: " + filePath + "\n" + std::generic_category().message(errno));
    return std::nullopt;
  }
  return text.str();
}

void ZRFileIO::CleanFolder(const std::string& folderPath, const std::vector<std::string>& exceptionList) {
  std::error_code code;
  // Sub-folders are only collected during the walk and deleted after it, so whole trees are not
  // removed while the iterator is open. The exception list is compared with file names alone and
  // does not protect a folder.
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folderPath, code)) {
    if (entry.is_directory(code)) {
      folders.push_back(entry.path());
      continue;
    }
    const std::string name = entry.path().filename().string();
    if (std::find(exceptionList.begin(), exceptionList.end(), name) != exceptionList.end()) continue;
    // A false result without an error code means the file was already gone, which is not logged.
    if (!fs::remove(entry.path(), code) && code)
      GetLog().Error("Can not delete: " + entry.path().string() + "\n" + code.message());
  }
  for (const fs::path& folder : folders) {
    if (fs::remove_all(folder, code) == static_cast<std::uintmax_t>(-1))
      GetLog().Error("Can not delete: " + folder.string() + "\n" + code.message());
  }
}

}  // namespace Kestrolane::Utils

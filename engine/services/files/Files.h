#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ErrorReporter.h"
#include "engine/services/time/DateTime.h"

namespace engine {

// The application's files: its persistent data folder, its temporary cache folder, and the file
// operations the game uses on paths it builds under them. Every write is atomic (see
// WriteFileAtomically). A failed operation is reported through the error reporter with the path and
// returns false or nullopt.
//
// Construction: Files(persistentDataPath, temporaryCachePath, reportError). Both folders are
// created when missing.
class Files {
 public:
  Files(std::filesystem::path persistentDataPath, std::filesystem::path temporaryCachePath,
        ErrorReporter reportError);

  const std::filesystem::path& PersistentDataPath() const { return _persistentDataPath; }
  const std::filesystem::path& TemporaryCachePath() const { return _temporaryCachePath; }

  bool Exists(const std::filesystem::path& path) const;
  std::optional<std::string> ReadText(const std::filesystem::path& path) const;
  std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path) const;
  bool WriteText(const std::filesystem::path& path, std::string_view text) const;
  bool WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) const;
  // Creates the folder and any missing parents; an existing folder is fine.
  bool MakeFolder(const std::filesystem::path& path) const;
  // Deletes a file, or a folder with everything in it. Deleting what is not there is fine.
  bool Delete(const std::filesystem::path& path) const;
  // Copies a file over `to`, or a folder with everything in it.
  bool Copy(const std::filesystem::path& from, const std::filesystem::path& to) const;
  // Moves a file that failed to read aside (see MoveFileAside) and gives its new path; an existing
  // target is never overwritten. nullopt, reported, when it cannot be moved.
  std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                 const DateTime& utcNow) const;

 private:
  bool Report(std::string_view what, const std::filesystem::path& path, const std::string& reason) const;

  std::filesystem::path _persistentDataPath;
  std::filesystem::path _temporaryCachePath;
  ErrorReporter _reportError;
};

}  // namespace engine

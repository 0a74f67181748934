#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/services/ErrorReporter.h"
#include "engine/services/time/WallClock.h"

namespace engine {

// The key-value store where the player's progress lives: int, float and string values by key,
// held in memory and persisted to one JSON file, FilePath() = <data root>/key_values.json.
//
// - Set, Get, HasKey and the deletes work on memory only; only Flush() touches the disk, and it
//   writes the one file atomically (see WriteFileAtomically), so a crash at any moment leaves the
//   last flushed state or the new one. Flush() with nothing changed since the last flush writes
//   nothing but still counts.
// - A normal quit persists: the runtime's quit sequence calls Flush(). The destructor writes
//   nothing, so tearing a store down without a quit is the same as a crash.
// - A file that fails to read is reported through the error reporter with its path, moved aside to
//   "key_values.json.corrupt-<UTC yyyyMMddTHHmmssZ>" and the store starts empty; the bad file is
//   never overwritten unread. If it cannot be moved aside, Flush() refuses to write over it.
// - A key holds one value of one kind; a Get of another kind returns the default. Float NaN and
//   infinities are kept as their texts in the file and read back.
//
// Construction: KeyValueStore(dataRoot, clock, reportError). The data root must exist. The clock
// only names moved-aside files.
class KeyValueStore {
 public:
  KeyValueStore(std::filesystem::path dataRoot, const WallClock& clock, ErrorReporter reportError);

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last flush. Returns false, with the error reported, when the
  // file cannot be written; the changes stay in memory for the next try.
  bool Flush();
  // Forgets every change since the last flush and reloads the file, as a process killed now and
  // started again on the same data root would find it.
  void SimulateCrash();

  // Calls of Flush() since construction, for tests that check which writes flush.
  int FlushCount() const { return _flushCount; }
  const std::filesystem::path& FilePath() const { return _filePath; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Load();
  void MoveAside(std::string_view reason);
  template <class T>
  void Set(std::string_view key, T value);

  std::filesystem::path _filePath;
  const WallClock& _clock;
  ErrorReporter _reportError;
  std::map<std::string, Value, std::less<>> _entries;
  bool _dirty = false;
  bool _fileBlocked = false;  // an unreadable file could not be moved aside
  int _flushCount = 0;
};

}  // namespace engine

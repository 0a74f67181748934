#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/services/ErrorReporter.h"
#include "engine/services/time/WallClock.h"

namespace engine {

// The key-value store where the player's progress lives: int, float and string values by key,
// held in memory and persisted to one JSON file, FilePath() = <data root>/key_values.json.
//
// - Set, Get, HasKey and the deletes work on memory only. Flush() takes a snapshot of the store
//   (main thread, cheap) and marks it for writing; BeginWrite(), which the runtime calls once after
//   the frame's last step, hands the latest snapshot to a writer thread, which writes the one file
//   atomically (see WriteFileAtomically). Several flushes in a frame make one write, and a frame's
//   changes land together or not at all. Writes stay in order: a newer snapshot replaces one still
//   waiting for the writer, so the file is never older than one already written. Flush() with
//   nothing changed since the last flush takes nothing but still counts.
// - A write that fails is reported with the file named and retried at the next flush.
// - WaitForWrites() hands over the latest snapshot and waits until the writer has written it; the
//   runtime's quit, pause and background notices call it (the quit after a Flush()). The
//   destructor writes the latest flushed snapshot too and waits for it: an orderly teardown loses
//   nothing that was flushed. SimulateCrash() is the way to lose it, as a kill would.
// - A file that fails to read is reported through the error reporter with its path, moved aside to
//   "key_values.json.corrupt-<UTC yyyyMMddTHHmmssZ>" and the store starts empty; the bad file is
//   never overwritten unread. If it cannot be moved aside, Flush() refuses to write over it.
// - A key holds one value of one kind; a Get of another kind returns the default. Float NaN and
//   infinities are kept as their texts in the file and read back.
//
// Construction: KeyValueStore(dataRoot, clock, reportError). The data root must exist. The clock
// only names moved-aside files. Every member is for the main thread; errors are reported there.
class KeyValueStore {
 public:
  KeyValueStore(std::filesystem::path dataRoot, const WallClock& clock, ErrorReporter reportError);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Takes a snapshot of every change since the last flush for the next write. Returns false, with
  // the error reported, when the file may not be written (an unreadable file is in its place).
  bool Flush();
  // Hands the latest snapshot to the writer thread and returns at once.
  void BeginWrite();
  // Hands the latest snapshot to the writer and waits until everything handed is written. Returns
  // false, with the error reported, when the last write failed (the file lacks its snapshot).
  bool WaitForWrites();
  // Forgets every change not yet written, as a kill would, and reloads the file as a process
  // started again on the same data root would find it. A snapshot already handed to the writer
  // is written first; one only flushed is dropped.
  void SimulateCrash();

  // Calls of Flush() since construction, for tests that check which writes flush.
  int FlushCount() const { return _flushCount; }
  // Snapshots the writer has written to disk, for tests that check how flushes become writes.
  int WriteCount() const;
  const std::filesystem::path& FilePath() const { return _filePath; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  void Load();
  void RunWriter();
  void WaitUntilIdle();
  // Reports the writer's failures; after a failed last write the next flush writes again. Returns
  // whether any was reported.
  bool ReportWriteFailures();
  void MoveAside(std::string_view reason);
  template <class T>
  void Set(std::string_view key, T value);

  std::filesystem::path _filePath;
  const WallClock& _clock;
  ErrorReporter _reportError;
  Entries _entries;
  bool _dirty = false;
  bool _fileBlocked = false;  // an unreadable file could not be moved aside
  int _flushCount = 0;
  std::optional<Entries> _flushed;  // the latest snapshot, not yet handed to the writer

  // Shared with the writer thread, under _mutex.
  mutable std::mutex _mutex;
  std::condition_variable _writerWakes;
  std::condition_variable _writerIdles;
  std::optional<Entries> _handed;  // waiting for the writer
  bool _writing = false;
  bool _stopping = false;
  bool _lastWriteFailed = false;
  std::vector<std::string> _writeErrors;
  int _writeCount = 0;
  std::thread _writer;  // started at the first write
};

}  // namespace engine

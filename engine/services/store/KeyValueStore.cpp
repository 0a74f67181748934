/*
 * Keeps the entries in a map owned by the main thread and moves copies of it to disk through two
 * slots. Flush() copies _entries into _flushed, BeginWrite() moves that into _handed under the
 * mutex, and RunWriter() takes it from there and writes it without holding the lock. Failures
 * travel back through _writeErrors and are reported on the main thread, which also marks the store
 * dirty again if the last write failed. Loading accepts the file as a whole or not at all.
 */
#include "engine/services/store/KeyValueStore.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/services/files/AtomicFile.h"
#include "engine/services/files/MoveAside.h"
#include "engine/services/json/JsonText.h"
#include "engine/services/text/NumberText.h"

namespace engine {

namespace {

// These names are part of the file format: ToJson writes them and Load matches them, so changing
// one makes existing files malformed.
constexpr const char* kIntKind = "int";
constexpr const char* kFloatKind = "float";
constexpr const char* kStringKind = "string";

// Wraps each value in an object of one member named by its kind, so a key Level holding 5 becomes
// "Level":{"int":5}. The kind has to be stored because a float may print like an integer.
template <class Entries>
nlohmann::ordered_json ToJson(const Entries& entries) {
  auto root = nlohmann::ordered_json::object();
  for (const auto& [key, value] : entries) {
    auto entry = nlohmann::ordered_json::object();
    if (const auto* i = std::get_if<int32_t>(&value))
      entry[kIntKind] = *i;
    else if (const auto* f = std::get_if<float>(&value))
      entry[kFloatKind] =
          std::isfinite(*f) ? SinglePrecisionNumber(*f) : nlohmann::ordered_json(ShortestText(*f));
    else
      entry[kStringKind] = std::get<std::string>(value);
    root[key] = std::move(entry);
  }
  return root;
}

// Returns nullopt for anything but an integer within int32_t. Unsigned numbers are tested first
// because reading a huge one as int64_t would wrap: 18446744073709551615 would turn into -1 and
// pass.
std::optional<int32_t> Int32Of(const nlohmann::ordered_json& value) {
  if (value.is_number_unsigned())
    return value.get<uint64_t>() <= INT32_MAX ? std::optional<int32_t>(value.get<int32_t>()) : std::nullopt;
  if (value.is_number_integer() && std::in_range<int32_t>(value.get<int64_t>())) return value.get<int32_t>();
  return std::nullopt;
}

// JSON has no NaN or infinities, so the file holds them as their texts.
std::optional<float> NonFiniteFloat(const nlohmann::ordered_json& value) {
  // The three spellings must stay the ones ShortestText gives for these values, since ToJson
  // writes them with it.
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (text == "Infinity") return std::numeric_limits<float>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
  return std::nullopt;
}

}  // namespace

// The clock is held by reference and must outlive the store. _filePath does not change after
// construction, so the writer thread reads it without the lock.
KeyValueStore::KeyValueStore(std::filesystem::path dataRoot, const WallClock& clock,
                             ErrorReporter reportError)
    : _filePath(std::move(dataRoot) / "key_values.json"),
      _clock(clock),
      _reportError(std::move(reportError)) {
  Load();
}

KeyValueStore::~KeyValueStore() {
  // An orderly teardown keeps what was flushed: the latest snapshot is written before the writer
  // stops. Only SimulateCrash() (or a kill) loses it.
  if (_flushed) {
    {
      std::lock_guard lock(_mutex);
      _handed = std::move(_flushed);
    }
    // The writer may not exist yet if BeginWrite() was never called with a snapshot.
    if (!_writer.joinable()) _writer = std::thread([this] { RunWriter(); });
  }
  if (!_writer.joinable()) return;
  {
    std::lock_guard lock(_mutex);
    // RunWriter looks at _handed before it obeys _stopping, so a snapshot still waiting is written
    // before the join returns.
    _stopping = true;
  }
  _writerWakes.notify_one();
  _writer.join();
}

void KeyValueStore::Load() {
  // Starts from a clean state because SimulateCrash() calls this again on a store in use.
  _entries.clear();
  _dirty = false;
  _fileBlocked = false;
  std::error_code error;
  const bool exists = std::filesystem::exists(_filePath, error);
  if (error) {
    // Whether a file is there is unknown, so nothing may be written over it.
    _fileBlocked = true;
    if (_reportError)
      _reportError("Key-value store: cannot look for " + _filePath.string() + ": " + error.message());
    return;
  }
  // No file is the normal first start: the store is empty and the file may be written.
  if (!exists) return;

  std::ifstream file(_filePath, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file gets past this test but fails to parse, so it is moved aside as well.
  if (!file.is_open() || file.bad()) return MoveAside("cannot be read");

  nlohmann::ordered_json root;
  try {
    root = nlohmann::ordered_json::parse(text.str());
  } catch (const nlohmann::ordered_json::exception& parseError) {
    // Any refusal of the library (a number out of range as much as bad syntax) is a malformed file.
    return MoveAside(std::string("is not valid JSON (") + parseError.what() + ")");
  }
  if (!root.is_object()) return MoveAside("is not a JSON object");
  for (const auto& [key, entry] : root.items()) {
    // Entries read before a malformed one do not survive: MoveAside clears them.
    if (!entry.is_object() || entry.size() != 1) return MoveAside("has a malformed entry \"" + key + "\"");
    const auto only = entry.begin();
    const std::string& kind = only.key();
    const nlohmann::ordered_json& value = only.value();
    // The kind and the value must agree: {"int":2.5} matches no branch and condemns the file. A
    // float accepts any JSON number, since a whole float may have been written without a fraction,
    // but not one beyond float's range such as 1e39.
    if (const auto integer = Int32Of(value); kind == kIntKind && integer)
      _entries.emplace(key, *integer);
    else if (kind == kFloatKind && value.is_number() && FitsFloatingPoint<float>(value.get<double>()))
      _entries.emplace(key, static_cast<float>(value.get<double>()));
    else if (const auto nonFinite = NonFiniteFloat(value); kind == kFloatKind && nonFinite)
      _entries.emplace(key, *nonFinite);
    else if (kind == kStringKind && value.is_string())
      _entries.emplace(key, value.get<std::string>());
    else
      return MoveAside("has a malformed entry \"" + key + "\"");
  }
}

// Once the file is moved, its path is free and later flushes may write there. If the move fails,
// _fileBlocked makes Flush() refuse, so the old content stays in place.
void KeyValueStore::MoveAside(std::string_view reason) {
  _entries.clear();
  std::string error;
  const std::optional<std::filesystem::path> aside = MoveFileAside(_filePath, _clock.UtcNow(), error);
  std::string message = "Key-value store: " + _filePath.string() + " " + std::string(reason);
  if (!aside) {
    _fileBlocked = true;
    message += "; it could not be moved aside (" + error + ") and will not be overwritten";
  } else {
    message += "; moved aside to " + aside->string() + ", starting empty";
  }
  if (_reportError) _reportError(message);
}

// The three getters work alike: a missing key and a value of another kind both give the default,
// with no conversion between int and float.
int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const auto entry = _entries.find(key);
  if (entry == _entries.end()) return defaultValue;
  const auto* value = std::get_if<int32_t>(&entry->second);
  return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto entry = _entries.find(key);
  if (entry == _entries.end()) return defaultValue;
  const auto* value = std::get_if<float>(&entry->second);
  return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto entry = _entries.find(key);
  if (entry == _entries.end()) return std::string(defaultValue);
  const auto* value = std::get_if<std::string>(&entry->second);
  return value ? *value : std::string(defaultValue);
}

// Replaces whatever the key held, its kind included. The store becomes dirty even when the new
// value equals the old one, so the next Flush() takes a snapshot.
template <class T>
void KeyValueStore::Set(std::string_view key, T value) {
  const auto entry = _entries.find(key);
  if (entry == _entries.end())
    _entries.emplace(std::string(key), std::move(value));
  else
    entry->second = std::move(value);
  _dirty = true;
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
  Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

// True for a value of any kind, so a Get of the wrong kind can still return its default for a key
// that exists.
bool KeyValueStore::HasKey(std::string_view key) const {
  return _entries.find(key) != _entries.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto entry = _entries.find(key);
  // Deleting an absent key changes nothing and so must not cause a write.
  if (entry == _entries.end()) return;
  _entries.erase(entry);
  _dirty = true;
}

void KeyValueStore::DeleteAll() {
  if (_entries.empty()) return;
  _entries.clear();
  _dirty = true;
}

bool KeyValueStore::Flush() {
  ++_flushCount;
  // Must come before the _dirty test: after a failed write it sets _dirty, which makes this flush
  // take the store again even if nothing was set since.
  ReportWriteFailures();
  if (!_dirty) return true;
  // _dirty stays set here, so later flushes are refused and reported too.
  if (_fileBlocked) {
    if (_reportError) _reportError("Key-value store: not writing over the unread " + _filePath.string());
    return false;
  }
  // A full copy, so changes made after the flush stay out of this write. It replaces an earlier
  // snapshot that was not handed over yet.
  _flushed = _entries;
  _dirty = false;
  return true;
}

void KeyValueStore::BeginWrite() {
  ReportWriteFailures();
  if (!_flushed) return;
  {
    std::lock_guard lock(_mutex);
    // Overwrites a snapshot the writer has not picked up; the newer one holds the whole store, so
    // nothing is lost.
    _handed = std::move(_flushed);
  }
  // A moved-from optional still counts as holding a value. Without the reset the next call would
  // hand over the moved-from map and could overwrite the file with it.
  _flushed.reset();
  // A thread started here cannot miss the snapshot: RunWriter tests _handed before it first
  // sleeps.
  if (!_writer.joinable()) _writer = std::thread([this] { RunWriter(); });
  _writerWakes.notify_one();
}

bool KeyValueStore::WaitForWrites() {
  BeginWrite();
  WaitUntilIdle();
  ReportWriteFailures();
  // Judged by the file, not by who reported: a failure may already have been reported by the
  // BeginWrite above, while the file still lacks that snapshot.
  std::lock_guard lock(_mutex);
  return !_lastWriteFailed;
}

void KeyValueStore::SimulateCrash() {
  // The order matters: dropping the snapshot keeps it from the writer, waiting keeps Load from
  // reading before the last write ends, and reporting comes before Load because it may set _dirty,
  // which Load clears.
  _flushed.reset();
  WaitUntilIdle();
  ReportWriteFailures();
  Load();
}

int KeyValueStore::WriteCount() const {
  std::lock_guard lock(_mutex);
  return _writeCount;
}

void KeyValueStore::WaitUntilIdle() {
  std::unique_lock lock(_mutex);
  // Both tests are needed: _handed is already empty while its snapshot is being written. With no
  // writer started both are clear and this returns at once.
  _writerIdles.wait(lock, [this] { return !_handed && !_writing; });
}

void KeyValueStore::RunWriter() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _writerWakes.wait(lock, [this] { return _handed || _stopping; });
    if (!_handed) return;  // stopping, with everything handed written
    // The snapshot is moved out and the lock released for the slow disk work, so the main thread
    // can hand over a newer one meanwhile. The reset is needed because the moved-from optional
    // would still look full, and the loop would write again.
    const Entries snapshot = std::move(*_handed);
    _handed.reset();
    _writing = true;
    lock.unlock();
    std::string error;
    const bool written = WriteFileAtomically(_filePath, DumpCompactJson(ToJson(snapshot)), error);
    lock.lock();
    _writing = false;
    // Describes the latest write only: a success after a failure clears it, since the file then
    // holds the newer snapshot.
    _lastWriteFailed = !written;
    if (written)
      ++_writeCount;
    else
      _writeErrors.push_back(std::move(error));
    _writerIdles.notify_all();
  }
}

bool KeyValueStore::ReportWriteFailures() {
  std::vector<std::string> errors;
  {
    std::lock_guard lock(_mutex);
    if (_writeErrors.empty()) return false;
    // Taking the list out under the lock lets the reporter run without it, so a slow reporter does
    // not hold up the writer.
    errors.swap(_writeErrors);
    // The file lacks the last snapshot: the next flush takes the store again, which holds it.
    if (_lastWriteFailed) _dirty = true;
  }
  if (_reportError) {
    for (const std::string& error : errors)
      _reportError("Key-value store: cannot write " + _filePath.string() + " (" + error +
                   "); retrying at the next flush");
  }
  return true;
}

}  // namespace engine

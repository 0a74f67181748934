#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CoreLib/Runtime/Core/KCatalogEntry.h"
#include "CoreLib/Runtime/Core/KCatalogFile.h"
#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/core/Runtime.h"
#include "engine/services/json/JsonRecordReader.h"
#include "engine/services/json/JsonRecordWriter.h"
#include "engine/services/text/Format.h"

namespace vn::corelib {

// A small catalogue from a key (`hash`) to a file path, saved as {"_entries":[...]} in the file
// store's persistent root. It loads once, on the first operation that needs it, keeps its entries in
// memory and rewrites its whole file on the next scheduler pass after a change (however many
// changes the pass made). A file edited by hand keeps the first entry of each hash; later
// duplicates, and entries without a hash, are dropped with a warning. A catalogue destroyed with a
// save pending writes at once. Main thread only.
template <class TEntry>
class KFileCatalogT {
 public:
  using Entry = std::shared_ptr<TEntry>;

  explicit KFileCatalogT(std::string catalogFileName, bool doLoad = false)
      : _catalogFileName(std::move(catalogFileName)) {
    if (doLoad) Load();
  }
  // Touches no other service: a catalogue held in per-runtime state may outlive them.
  virtual ~KFileCatalogT() {
    *_alive = false;
    if (_savePending) Write();
  }
  KFileCatalogT(const KFileCatalogT&) = delete;
  KFileCatalogT& operator=(const KFileCatalogT&) = delete;

  void Load() {
    if (_loaded) {
      Warn("Load() called before!");
      return;
    }
    _loaded = true;
    _filePath = KCatalogFile::PathOf(_catalogFileName);
    const std::optional<nlohmann::ordered_json> json = KCatalogFile::Read(_catalogFileName);
    if (!json) return;
    _entries.clear();
    if (const auto list = json->find("_entries"); list != json->end() && list->is_array()) {
      for (const nlohmann::ordered_json& item : *list) {
        auto entry = std::make_shared<TEntry>();
        if (item.is_object()) {
          engine::JsonRecordReader reader(item);
          entry->VisitFields(reader);
        }
        _entries.push_back(std::move(entry));
      }
    }
    RebuildMap();
  }

  // Keys every entry by its hash; of several with one hash the first stays and the others leave
  // the list, as do entries without a hash.
  void RebuildMap() {
    EnsureLoaded();
    _map.clear();
    std::erase_if(_entries, [this](const Entry& entry) {
      if (IsBlank(entry->hash)) {
        Warn(engine::Format("Invalid entry: {0} (hash == null or empty)", EntryText(*entry)));
        return true;
      }
      if (!_map.emplace(entry->hash, entry).second) {
        Warn("Hash existed: " + entry->hash);
        return true;
      }
      return false;
    });
  }

  void Save() {
    _savePending = false;
    if (!_loaded) {
      Warn("Something wrong! Can not save without read first");
      return;
    }
    Write();
  }

 private:
  void Write() {
    _savePending = false;
    if (!_filePath) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& entry : _entries) {
      engine::JsonRecordWriter writer;
      entry->VisitFields(writer);
      list.push_back(writer.Take());
    }
    nlohmann::ordered_json catalog = nlohmann::ordered_json::object();
    catalog["_entries"] = std::move(list);
    KCatalogFile::Write(*_filePath, _catalogFileName, catalog);
  }

 public:
  Entry Get(const std::string& hash) {
    EnsureLoaded();
    const auto found = _map.find(hash);
    return found == _map.end() ? nullptr : found->second;
  }

  std::optional<std::string> GetLocalPath(const std::string& hash) {
    const Entry entry = Get(hash);
    if (!entry) return std::nullopt;
    return entry->localPath;
  }

  bool Add(Entry entry) {
    EnsureLoaded();
    if (!entry || IsBlank(entry->hash)) {
      Warn(engine::Format("Invalid entry: {0} (hash == null or empty)", entry ? EntryText(*entry) : "null"));
      return false;
    }
    if (_map.contains(entry->hash)) {
      Warn("Hash existed: " + entry->hash);
      return false;
    }
    _map.emplace(entry->hash, entry);
    _entries.push_back(std::move(entry));
    ScheduleSave();
    return true;
  }

  bool Remove(const std::string& hash) {
    EnsureLoaded();
    if (IsBlank(hash)) {
      Warn("Invalid hash!");
      return false;
    }
    if (_map.erase(hash) == 0) return false;
    for (auto at = _entries.end(); at != _entries.begin();) {
      --at;
      if ((*at)->hash == hash) {
        _entries.erase(at);
        break;
      }
    }
    ScheduleSave();
    return true;
  }

  const std::vector<Entry>& Entries() {
    EnsureLoaded();
    return _entries;
  }
  bool IsLoaded() const { return _loaded; }

 protected:
  void EnsureLoaded() {
    if (!_loaded) Load();
  }
  static void Warn(std::string message) { engine::Runtime::Current().GetLog().Warning(std::move(message)); }

  std::vector<Entry> _entries;
  bool _loaded = false;
  std::string _catalogFileName;
  std::unordered_map<std::string, Entry> _map;

 private:
  static bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  }
  static std::string EntryText(TEntry& entry) {
    engine::JsonRecordWriter writer;
    entry.VisitFields(writer);
    return engine::DumpCompactJson(writer.Take());
  }
  void ScheduleSave() {
    _savePending = true;
    KAsync::DelayCall(_saveCall, 0, {}, true);
  }

  bool _savePending = false;
  std::optional<std::string> _filePath;  // resolved at load; empty when the name is refused
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // One callback for every save, so a pending save is overwritten, not queued twice; it does
  // nothing once the catalogue is gone.
  engine::Action<> _saveCall = [this, alive = _alive] {
    if (*alive) Save();
  };
};

}  // namespace vn::corelib

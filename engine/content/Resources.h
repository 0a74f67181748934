#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ReadContext.h"

namespace engine {

// How an asset type is stored under the content root. A specialisation provides
//   static constexpr std::string_view kExtensions[] = {...};  // tried in order
//   static std::shared_ptr<const T> Read(std::string text, ReadContext& context);
// where Read throws ContentError for a malformed file. Records are covered by RecordFormat.h.
template <class T>
struct AssetFormat;

// Assets by path under the runtime's content root: "text/statics/versions" is the first of
// <root>/text/statics/versions<extension> for the type's extensions. Each file is read and parsed
// once and the asset cached until nothing but the cache holds it and UnloadUnusedAssets() runs.
// Per runtime (see Runtime::Statics).
class Resources {
 public:
  static Resources& Current();

  // The asset, or null when no such file exists or it is malformed (then an error is logged with
  // the file, the object and the field). A path that PathFault() refuses, or whose file resolves
  // outside the content root (through a symlink), loads as null with an error naming `holder`,
  // the file that held the path (by default the file being read, if any).
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path, std::string_view holder = {}) {
    return Current().LoadCached<T>(path, holder);
  }

  // Why a path taken from data may not name a file under the content root, or "" when it may: it
  // must be relative, with no ".." part and no control character (NUL included).
  static std::string PathFault(std::string_view path);

  // Drops every cached asset that nothing else holds. Each call is counted.
  static void UnloadUnusedAssets();
  int32_t UnloadUnusedCalls() const { return _unloadUnusedCalls; }
  // Drops the one cached asset `asset` from the cache, whoever else still holds it; a later Load
  // reads the file again. False when it was not cached. Each call is counted.
  static bool Unload(const void* asset);
  int32_t UnloadCalls() const { return _unloadCalls; }

  // The path a cached asset was loaded from, or "" (for debug dumps).
  std::string PathOf(const void* asset) const;

 private:
  using Key = std::pair<std::type_index, std::string>;

  struct File {
    std::string name;  // relative to the content root, for messages
    std::string text;
  };

  // Marks a key as being read for as long as it lives, however the read ends.
  class Reading {
   public:
    Reading(Resources& resources, Key key, std::string file);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    Resources& _resources;
    Key _key;
  };

  template <class T>
  std::shared_ptr<const T> LoadCached(std::string_view path, std::string_view holder);
  std::optional<File> ReadFirst(std::string_view path, std::span<const std::string_view> extensions,
                                std::string_view holder) const;
  // False (and an error naming the holder) for a path PathFault() refuses.
  bool CheckPath(std::string_view path, std::string_view holder) const;
  std::string RefusedPath(std::string_view path, std::string_view holder, std::string_view why) const;
  void ReportRefused(const std::string& message) const;

  std::map<Key, std::shared_ptr<const void>> _cache;
  std::set<Key> _loading;             // files being read, so a file that refers to itself is refused
  std::vector<std::string> _reading;  // their file names, innermost last, for messages
  int32_t _unloadUnusedCalls = 0;
  int32_t _unloadCalls = 0;
};

template <class T>
std::shared_ptr<const T> Resources::LoadCached(std::string_view path, std::string_view holder) {
  Key key{typeid(T), std::string(path)};
  if (const auto found = _cache.find(key); found != _cache.end()) {
    return std::static_pointer_cast<const T>(found->second);
  }
  if (!CheckPath(path, holder)) return nullptr;
  if (_loading.contains(key)) {
    ReportRefused(std::string(path) + ": refers to itself");
    return nullptr;
  }
  std::optional<File> file = ReadFirst(path, AssetFormat<T>::kExtensions, holder);
  if (!file) return nullptr;

  std::shared_ptr<const T> asset;
  {
    const Reading reading(*this, key, file->name);
    try {
      ReadContext context(file->name);
      asset = AssetFormat<T>::Read(std::move(file->text), context);
    } catch (const ContentError& error) {
      ReportRefused(error.what());
    } catch (const nlohmann::json::exception& error) {
      ReportRefused(file->name + ": " + error.what());
    }
  }
  if (asset) _cache.emplace(std::move(key), asset);
  return asset;
}

}  // namespace engine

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
  // the file, the object and the field).
  template <class T>
  static std::shared_ptr<const T> Load(std::string_view path) {
    return Current().LoadCached<T>(path);
  }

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

  template <class T>
  std::shared_ptr<const T> LoadCached(std::string_view path);
  std::optional<File> ReadFirst(std::string_view path, std::span<const std::string_view> extensions) const;
  void ReportRefused(const std::string& message) const;

  std::map<Key, std::shared_ptr<const void>> _cache;
  std::set<Key> _loading;  // files being read, so a file that refers to itself is refused
  int32_t _unloadUnusedCalls = 0;
  int32_t _unloadCalls = 0;
};

template <class T>
std::shared_ptr<const T> Resources::LoadCached(std::string_view path) {
  Key key{typeid(T), std::string(path)};
  if (const auto found = _cache.find(key); found != _cache.end()) {
    return std::static_pointer_cast<const T>(found->second);
  }
  if (_loading.contains(key)) {
    ReportRefused(std::string(path) + ": refers to itself");
    return nullptr;
  }
  std::optional<File> file = ReadFirst(path, AssetFormat<T>::kExtensions);
  if (!file) return nullptr;

  _loading.insert(key);
  std::shared_ptr<const T> asset;
  try {
    ReadContext context(file->name);
    asset = AssetFormat<T>::Read(std::move(file->text), context);
  } catch (const ContentError& error) {
    ReportRefused(error.what());
  }
  _loading.erase(key);
  if (asset) _cache.emplace(std::move(key), asset);
  return asset;
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Runtime.h"

namespace Velmorant::Util {

// A cache of engine assets of one type, loaded by path under an optional folder prefix and kept
// under the path as asked. Templates (the scene-object assets) are only dropped from the cache;
// every other asset type is also unloaded from the engine's cache.
template <class T>
class CachedAsset {
 public:
  using Asset = std::shared_ptr<const T>;

  static constexpr bool isUnloadable = !std::is_same_v<T, engine::Template>;

  CachedAsset() = default;
  explicit CachedAsset(std::string pathBase) : PathBase(std::move(pathBase)) {}

  std::string PathBase;

  bool IsCached(const std::string& path) const { return _assets.contains(path); }

  // A miss is logged and not cached, so the next request tries again.
  Asset Get(const std::string& path) {
    if (path.empty()) {
      Log().Error("Get : " + path + "가 Empty 입니다.");
      return nullptr;
    }
    if (const auto found = _assets.find(path); found != _assets.end()) return found->second;
    const std::string loadPath =
        PathBase.empty() ? path : (std::filesystem::path(PathBase) / path).generic_string();
    Asset asset = engine::Resources::Load<T>(loadPath);
    if (!asset) {
      Log().Error("Get : " + loadPath + "는 존재하지 않는 Asset 입니다.");
      return nullptr;
    }
    _assets.emplace(path, asset);
    return asset;
  }

  void Caching(const std::string& path) { Get(path); }
  void Caching(const std::vector<std::string>* paths) {
    if (paths == nullptr) {
      Log().Error("Caching : paths가 null 입니다.");
      return;
    }
    for (const std::string& path : *paths) Get(path);
  }

  bool Remove(const std::string& path) {
    if (path.empty()) {
      Log().Warning("Remove : path가 Empty 입니다.");
      return false;
    }
    const auto found = _assets.find(path);
    if (found == _assets.end()) return false;
    if constexpr (isUnloadable) engine::Resources::Unload(found->second.get());
    _assets.erase(found);
    return true;
  }

  void Clear() {
    if constexpr (isUnloadable) {
      for (const auto& [path, asset] : _assets) engine::Resources::Unload(asset.get());
    }
    _assets.clear();
    engine::Resources::UnloadUnusedAssets();
  }

 private:
  static engine::Log& Log() { return engine::Runtime::Current().GetLog(); }

  std::map<std::string, Asset> _assets;
};

}  // namespace Velmorant::Util

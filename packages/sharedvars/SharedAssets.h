#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "packages/sharedvars/ScriptableAsset.h"

namespace sharedvars {

// The run's shared assets, owned here for the life of the runtime and found by name.
class SharedAssets {
 public:
  // The live runtime's assets.
  static SharedAssets& Current();

  // Makes an asset of kind T, constructed from (name, id, args...). The id is what the asset is
  // saved under, so an empty id or one already taken is refused with std::invalid_argument: two
  // assets saving under one key would overwrite each other's values.
  template <class T, class... Args>
  T& Create(std::string name, std::string id, Args&&... args) {
    CheckNewId(id);
    auto asset = std::make_unique<T>(std::move(name), std::move(id), std::forward<Args>(args)...);
    T& created = *asset;
    Register(std::move(asset));
    return created;
  }

  // Takes an asset made elsewhere (a content file's), under the same id rule as Create.
  ScriptableAsset& Adopt(std::unique_ptr<ScriptableAsset> asset) {
    CheckNewId(asset->Id());
    ScriptableAsset& adopted = *asset;
    Register(std::move(asset));
    return adopted;
  }

  // The first asset made under the name, or null when there is none. One of another kind is a
  // programming error: std::bad_cast.
  template <class T>
  T* Find(std::string_view name) const {
    ScriptableAsset* found = FindAny(name);
    return found != nullptr ? &dynamic_cast<T&>(*found) : nullptr;
  }
  ScriptableAsset* FindAny(std::string_view name) const;

 private:
  void CheckNewId(const std::string& id) const;
  void Register(std::unique_ptr<ScriptableAsset> asset);

  std::vector<std::unique_ptr<ScriptableAsset>> _assets;
  std::unordered_map<std::string, ScriptableAsset*> _byName;  // the first of each name
  std::unordered_set<std::string> _ids;
};

}  // namespace sharedvars

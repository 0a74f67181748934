#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/AssetHandle.h"
#include "engine/content/Resources.h"
#include "packages/sharedvars/ScriptableAsset.h"

namespace sharedvars {

// A shared asset as a content file, <path>.asset.json:
//   {"kind": "Int", "name": "SO_PlayerMoney", "id": "player-money", "initial": 0,
//    "persistence": {"loadOnFirstUse": true, "saveOnChange": true}}
// `kind` is a registered kind (SharedAssetKinds); `initial` (variables only) is the value in the
// kind's text form (ParseDataFromString: "5,7" for a number list, "0.5,1" for a vector), or a
// number or flag standing for its own text; `persistence` (variables only) defaults to none. The file's asset
// is made into the run's SharedAssets the first time it is read and stays the same asset for every
// later file naming the path, even after the resource cache lets go of the file. An id already
// taken by another asset refuses the file.
struct SharedAssetFile {
  ScriptableAsset* asset = nullptr;
};

}  // namespace sharedvars

namespace engine {

template <>
struct AssetFormat<sharedvars::SharedAssetFile> {
  static constexpr std::string_view kExtensions[] = {".asset.json"};
  static std::shared_ptr<const sharedvars::SharedAssetFile> Read(std::string text, ReadContext& context);
};

// Shared assets as writable editor fields: AssetHandle<ScriptableInt> and the like.
template <class T>
requires std::derived_from<T, sharedvars::ScriptableAsset>
struct AssetHandleSource<T> {
  static T* Load(std::string_view path, std::string& reason) {
    const auto file = Resources::Load<sharedvars::SharedAssetFile>(path);
    if (!file) {
      reason = "is missing or malformed";
      return nullptr;
    }
    T* asset = dynamic_cast<T*>(file->asset);
    if (asset == nullptr) reason = "is a shared asset of another kind";
    return asset;
  }
  static std::string Describe(const T& asset) { return asset.Name(); }
};

}  // namespace engine

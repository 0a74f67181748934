#pragma once

#include <string>
#include <string_view>

namespace engine {

class ReadContext;

// Where a writable asset comes from, per asset type. A specialisation provides
//   static T* Load(std::string_view path, std::string& reason);  // null with the reason on failure
//   static std::string Describe(const T& asset);                  // for debug dumps
// The package that owns the asset kind defines it next to the kind (see sharedvars/SharedAssetFile.h).
template <class T>
struct AssetHandleSource;

// An editor field that refers to an asset the game writes to: a shared variable, which lives for
// the whole run and is the same object for every file that names the same path. Content files
// write it like any asset: {"ref": id} naming an entry of the file's asset table. Empty by default.
template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(T* asset) : _asset(asset) {}

  T* Get() const { return _asset; }
  T* operator->() const { return _asset; }
  T& operator*() const { return *_asset; }
  explicit operator bool() const { return _asset != nullptr; }
  friend bool operator==(const AssetHandle&, const AssetHandle&) = default;

 private:
  T* _asset = nullptr;
};

}  // namespace engine

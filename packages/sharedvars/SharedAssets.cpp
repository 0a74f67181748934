/*
 * Owns the run's shared assets and indexes them by name and by id. Create and Adopt call
 * CheckNewId before Register, which checks nothing itself.
 */
#include "packages/sharedvars/SharedAssets.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace sharedvars {

SharedAssets& SharedAssets::Current() {
  return engine::Runtime::Current().Statics<SharedAssets>();
}

ScriptableAsset* SharedAssets::FindAny(std::string_view name) const {
  const auto found = _byName.find(std::string(name));
  return found != _byName.end() ? found->second : nullptr;
}

void SharedAssets::CheckNewId(const std::string& id) const {
  if (id.empty()) throw std::invalid_argument("SharedAssets: an asset needs an id");
  if (_ids.contains(id)) throw std::invalid_argument("SharedAssets: the id " + id + " is taken");
}

void SharedAssets::Register(std::unique_ptr<ScriptableAsset> asset) {
  _ids.insert(asset->Id());
  // emplace leaves an existing name alone: ids are unique but names may repeat, and a later
  // namesake is owned yet not found by name.
  _byName.emplace(asset->Name(), asset.get());
  _assets.push_back(std::move(asset));
}

}  // namespace sharedvars

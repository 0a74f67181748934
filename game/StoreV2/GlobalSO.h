#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/AssetHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "packages/sharedvars/ScriptableAsset.h"
#include "packages/sharedvars/SharedAssetFile.h"

namespace Kestrolane {

// The registry of shared variables by asset name. The first GlobalSO registers its list and stays
// across scene loads; a later one logs "GlobalSO already init" and is not used. Created first of
// all components, since the save system and the player look variables up on creation.
class GlobalSO : public engine::Behaviour {
 public:
  static constexpr int32_t kScriptOrder = -1000;

  // The registered asset of that name as T, or null: silently without a registry, with the warning
  // "GlobalSO: Asset <id> not found" for an unknown name. A registered asset of another type is a
  // programming error (std::bad_cast).
  template <class T>
  static T* GetSO(std::string_view id) {
    sharedvars::ScriptableAsset* found = Find(id);
    return found != nullptr ? &dynamic_cast<T&>(*found) : nullptr;
  }

  void Init();
  // Rebuilds the registry from listAsset (only on the registering instance); the first asset of a
  // name wins, a later one is skipped with "Duplicated HierarchyId: <name".
  void BuildCache();

  std::vector<engine::AssetHandle<sharedvars::ScriptableAsset>> listAsset;

  template <class V>
  void VisitFields(V& v) {
    v("listAsset", listAsset);
  }

 protected:
  void Awake() override { Init(); }
  void OnDestroy() override;

 private:
  static sharedvars::ScriptableAsset* Find(std::string_view id);
};

}  // namespace Kestrolane

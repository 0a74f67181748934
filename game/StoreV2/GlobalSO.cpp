/*
 * Keeps one GlobalSO and a name lookup over its listAsset in the Runtime's statics. Init registers
 * the instance and fills the lookup, Find answers from it, and OnDestroy withdraws the instance.
 */
#include "game/StoreV2/GlobalSO.h"

namespace Kestrolane {

namespace {

struct GlobalSOStatics {
  engine::Ref<GlobalSO> instance;
  // Plain pointers taken from listAsset, so BuildCache must run again after that list changes.
  std::unordered_map<std::string, sharedvars::ScriptableAsset*> cache;
};

GlobalSOStatics& Statics() {
  return engine::Runtime::Current().Statics<GlobalSOStatics>();
}

}  // namespace

void GlobalSO::Init() {
  GlobalSOStatics& statics = Statics();
  if (statics.instance) {
    engine::Runtime::Current().GetLog().Warning("GlobalSO already init");
    return;
  }
  statics.instance = engine::Ref<GlobalSO>(this);
  engine::Runtime::Current().KeepAcrossLoads(GetGameObject());
  BuildCache();
}

void GlobalSO::BuildCache() {
  GlobalSOStatics& statics = Statics();
  if (statics.instance.Get() != this) return;
  statics.cache.clear();
  for (const auto& asset : listAsset) {
    if (!asset) continue;
    if (!statics.cache.emplace(asset->Name(), asset.Get()).second) {
      engine::Runtime::Current().GetLog().Warning("Duplicated HierarchyId: <" + asset->Name());
    }
  }
}

void GlobalSO::OnDestroy() {
  // The cache is left filled, but Find checks the instance first and so does not reach it until
  // the next Init rebuilds it.
  if (Statics().instance.Get() == this) Statics().instance.Reset();
}

sharedvars::ScriptableAsset* GlobalSO::Find(std::string_view id) {
  GlobalSOStatics& statics = Statics();
  if (!statics.instance) return nullptr;
  const auto found = statics.cache.find(std::string(id));
  if (found == statics.cache.end()) {
    engine::Runtime::Current().GetLog().Warning("GlobalSO: Asset <" + std::string(id) + "> not found");
    return nullptr;
  }
  return found->second;
}

}  // namespace Kestrolane

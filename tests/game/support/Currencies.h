#pragma once

#include "engine/core/GameObject.h"
#include "game/StoreV2/GlobalSO.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/SharedAssets.h"

namespace Kestrolane::testing {

// The player's two currencies, "SO_PlayerMoney" and "SO_PlayerGem", registered for GlobalSO as the
// loading scene registers them.
struct Currencies {
  Currencies() {
    auto& assets = sharedvars::SharedAssets::Current();
    money = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerMoney", "money");
    gem = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerGem", "gem");
    engine::GameObject& registry = engine::GameObject::Create("Registry");
    registry.SetActive(false);
    auto& global = registry.AddComponent<GlobalSO>();
    global.listAsset.emplace_back(money);
    global.listAsset.emplace_back(gem);
    registry.SetActive(true);
  }

  sharedvars::ScriptableInt* money = nullptr;
  sharedvars::ScriptableInt* gem = nullptr;
};

}  // namespace Kestrolane::testing

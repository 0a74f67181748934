/*
 * Runs the scene's Initializable scripts in list order, one list in Awake and the other in Start.
 * The Start scripts are also cached, and CheatOpenZone later walks that cache to unlock the zones
 * before it sets the stored first-time flags. The current instance is kept in the Runtime's
 * statics.
 */
#include "game/Systems/Bootstrap.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Interaction/BuyZone.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/UIManager.h"

namespace Kestrolane::Systems {

namespace {

struct BootstrapStatics {
  engine::Ref<Bootstrap> instance;
};

BootstrapStatics& Statics() {
  return engine::Runtime::Current().Statics<BootstrapStatics>();
}

}  // namespace

Bootstrap* Bootstrap::Instance() {
  return Statics().instance.Get();
}

void Bootstrap::Awake() {
  // The first live Bootstrap keeps the place; a later one still runs its own lists.
  if (!Statics().instance) Statics().instance = engine::Ref<Bootstrap>(this);
  _cache.clear();
  // Not cached, so CheatOpenZone does not see zones that are listed only here.
  Initialize(_scriptsToInitializeOnAwake, false);
}

void Bootstrap::Start() {
  Initialize(_scriptsToInitializeOnStart, true);
}

void Bootstrap::OnDestroy() {
  if (Statics().instance.Get() == this) Statics().instance.Reset();
  _cache.clear();
}

void Bootstrap::Initialize(const std::vector<engine::Ref<Initializable>>& scripts, bool addToCache) {
  // A copy: an Initialize() may change the lists.
  const std::vector<engine::Ref<Initializable>> pass = scripts;
  for (const engine::Ref<Initializable>& entry : pass) {
    Initializable* script = entry.Get();
    if (script == nullptr || script->IsMarkedForDestroy()) continue;
    script->Initialize();
    // A script listed twice is initialized twice but cached once.
    if (addToCache && !IsCached(*script)) _cache.push_back(entry);
  }
}

bool Bootstrap::IsCached(const Initializable& script) const {
  return std::any_of(_cache.begin(), _cache.end(), [&](const auto& entry) { return entry.Get() == &script; });
}

void Bootstrap::CheatOpenZone() {
  if (!Velmorant::BuildTools::BuildSetting::IS_DEV()) return;
  SaveSystem* save = SaveSystem::Instance();
  Game* game = Game::instance();
  if (save == nullptr || game == nullptr) {
    engine::Runtime::Current().GetLog().Error("CheatOpenZone needs a running store scene");
    return;
  }
  // A copy, so the loop stays valid should an unlock change _cache.
  const std::vector<engine::Ref<Initializable>> cache = _cache;
  for (const engine::Ref<Initializable>& entry : cache) {
    // Gives null both for a script that is gone and for one that is not a zone.
    auto* zone = dynamic_cast<ZonePurchase*>(entry.Get());
    if (zone == nullptr || zone->IsUnlocked) continue;
    // The pad's purchase registers and sets the station up once, as a paid pad does.
    if (BuyZone* pad = zone->BuyZone()) {
      pad->SpawnItemHolder();
      // A hidden pad's purchase hook is not listening; the zone is marked bought all the same.
      if (!zone->IsUnlocked) zone->OnPurcheased();
    } else {
      zone->UnlockZone();
    }
  }
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  // Flags with this suffix are kept per level: level 2 gets its own keys ending in 2. The ones
  // without it are shared by all levels.
  const std::string n = std::to_string(save->LevelGame);
  store.SetInt(std::string(Constants::TakeMoneyFreeFirst) + n, 1);
  if (UIManager* display = UIManager::Instance()) display->ShowUIWalletView();
  store.SetInt(Constants::ShowWalletView, 1);
  store.SetInt(std::string(Constants::TakeGoodFirst) + n, 1);
  store.SetInt(std::string(Constants::FillGoodFirst) + n, 1);
  store.SetInt(Constants::SellGoodFirst, 1);
  store.SetInt(Constants::SellGoodDone, 1);
  store.SetInt(std::string(Constants::CollectTrashFirst) + n, 1);
  store.SetInt(std::string(Constants::FillGarbageFirst) + n, 1);
  // One flush after the last flag covers all the values set above.
  store.Flush();
  if (SystemTutorial* tutorial = game->SystemTutorial.Get()) tutorial->HideArrow();
}

}  // namespace Kestrolane::Systems

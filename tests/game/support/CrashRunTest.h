#pragma once

#include <memory>

#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/physics/SphereCollider.h"
#include "game/Config/SetupStartGameConfig.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/Systems/SaveSystem.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane::testing {

// One store run that a test builds again after every restart (BuildRun), so that a crash after any
// frame, then a restart, shows what the disk held at that frame's end. It gives the pieces every
// such run has: the persisted wallet, the frame pump, the save system of store 0 and a player.
class CrashRunTest : public GameTest {
 protected:
  virtual void BuildRun() = 0;

  // The wallet "SO_PlayerMoney", kept across restarts, and "SO_PlayerRef", registered; the pump.
  void MakeWallet() {
    auto& assets = sharedvars::SharedAssets::Current();
    money = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerMoney", "money");
    money->SetPersistence(sharedvars::Persistence::Currency());
    auto* playerRef = &assets.Create<ScriptablePlayer>("SO_PlayerRef", "player");
    engine::GameObject& registry = engine::GameObject::Create("Registry");
    registry.SetActive(false);
    registry.AddComponent<GlobalSO>().listAsset = {
        engine::AssetHandle<sharedvars::ScriptableAsset>(money),
        engine::AssetHandle<sharedvars::ScriptableAsset>(playerRef)};
    registry.SetActive(true);
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  }

  // The save system of store 0, which has four zones.
  void MakeSave() {
    auto setup = std::make_shared<SetupStartGameConfig>();
    setup->DataLevels = {{0, 4}};
    save = &engine::GameObject::Create("Save").AddComponent<SaveSystem>();
    save->SetupStartGameConfig = setup;
    save->Initialize();
  }

  // A player at (20, 0, 0) with its goods stack (of `capacity`, when given) and cart stack; with
  // `touches` a 0.3 sphere lets it walk into triggers.
  void MakePlayer(bool touches, int32_t capacity = 0) {
    engine::GameObject& figure = engine::GameObject::Create("Player");
    figure.SetActive(false);
    if (touches) figure.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& inventory = figure.AddComponent<Inventory>();
    if (capacity > 0) inventory.ChangeCapacity(capacity);
    auto& carts = figure.AddComponent<ManagerCart>();
    player = &figure.AddComponent<Player>();
    player->_inventory = engine::Ref<Inventory>(&inventory);
    player->_managerCart = engine::Ref<ManagerCart>(&carts);
    figure.GetTransform().SetPosition({20, 0, 0});
    figure.SetActive(true);
  }

  void CrashAndRestart() {
    Store().SimulateCrash();
    Restart();
    BuildRun();
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
  }
  int32_t Wallet() const { return money->Value(); }

  sharedvars::ScriptableInt* money = nullptr;
  SaveSystem* save = nullptr;
  Player* player = nullptr;
};

}  // namespace Kestrolane::testing

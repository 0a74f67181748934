#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreLib/Runtime/Core/KEvent.h"
#include "CoreLib/Runtime/System/KSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Player/Inventory.h"
#include "game/Player/ManagerCart.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/StoreV2/ScriptableRuntimeAnimator.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/sharedvars/ScriptableInt.h"
#include "packages/sharedvars/ScriptableVector2.h"
#include "packages/sharedvars/SharedAssets.h"
#include "tests/game/support/FrameTest.h"
#include "tests/game/support/GameTest.h"

namespace Kestrolane::testing {

// A store run with the player's shared variables registered, the frame pump in place and frames of
// kFrame: the ground the player figure, its walker and the money flights stand on.
class PlayerFigureTest : public GameTest {
 protected:
  PlayerFigureTest() { InstallPlayerVariables(); }

  // Registers the shared variables, the registry and the frame pump in the current run; a test
  // that restarts the run calls it again.
  void InstallPlayerVariables() {
    auto& assets = sharedvars::SharedAssets::Current();
    money = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerMoney", "money");
    gem = &assets.Create<sharedvars::ScriptableInt>("SO_PlayerGem", "gem");
    playerRef = &assets.Create<ScriptablePlayer>("SO_PlayerRef", "player");
    move = &assets.Create<sharedvars::ScriptableVector2>("input_move", "move");
    enable = &assets.Create<sharedvars::ScriptableBool>("input_enable", "enable");
    sprint = &assets.Create<sharedvars::ScriptableBool>("input_sprint", "sprint");
    opening = &assets.Create<ScriptableRuntimeAnimator>("SO_OpeningAnimator", "opening");
    enable->SetValue(true);
    engine::GameObject& registry = engine::GameObject::Create("Registry");
    registry.SetActive(false);
    auto& global = registry.AddComponent<GlobalSO>();
    for (sharedvars::ScriptableAsset* asset :
         std::vector<sharedvars::ScriptableAsset*>{money, gem, playerRef, move, enable, sprint, opening})
      global.listAsset.emplace_back(asset);
    registry.SetActive(true);
    engine::GameObject::Create("KSystem").AddComponent<KSystem>();
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(kFrame);
  }

  // A figure with a goods stack of `capacity`, a cart stack and the Player hub; `configure` adds
  // further components before the object wakes.
  Player& MakePlayer(int32_t capacity = 3, const std::function<void(engine::GameObject&)>& configure = {}) {
    engine::GameObject& object = engine::GameObject::Create("Player");
    object.SetActive(false);
    auto& inventory = object.AddComponent<Inventory>();
    inventory.ChangeCapacity(capacity);
    auto& carts = object.AddComponent<ManagerCart>();
    auto& player = object.AddComponent<Player>();
    player._inventory = engine::Ref<Inventory>(&inventory);
    player._managerCart = engine::Ref<ManagerCart>(&carts);
    if (configure) configure(object);
    object.SetActive(true);
    return player;
  }

  // Events of the bus with no arguments, by id, as they arrive.
  void Record(const char* eventId) {
    vn::corelib::KEvent::AddListener(eventId,
                                     engine::Action<>([this, eventId] { events.emplace_back(eventId); }));
  }

  sharedvars::ScriptableInt* money = nullptr;
  sharedvars::ScriptableInt* gem = nullptr;
  ScriptablePlayer* playerRef = nullptr;
  sharedvars::ScriptableVector2* move = nullptr;
  sharedvars::ScriptableBool* enable = nullptr;
  sharedvars::ScriptableBool* sprint = nullptr;
  ScriptableRuntimeAnimator* opening = nullptr;
  std::vector<std::string> events;
};

}  // namespace Kestrolane::testing

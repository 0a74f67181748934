/*
 * Puts the figure on this marker once, at start, and leaves it alone when the flag is not 1 or no
 * figure is set.
 */
#include "game/Player/PosPlayerInit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptablePlayer.h"
#include "game/Systems/Constants.h"
#include "game/Systems/SaveSystem.h"

namespace Kestrolane {

void PosPlayerInit::Start() {
  const SaveSystem* save = SaveSystem::Instance();
  const int32_t level = save != nullptr ? save->LevelGame : 0;
  tutOpenKey = std::string(Constants::tutOpening) + std::to_string(level);
  if (engine::Runtime::Current().Preferences().GetInt(tutOpenKey) != 1) return;
  ScriptablePlayer* playerRef = GlobalSO::GetSO<ScriptablePlayer>("SO_PlayerRef");
  Player* player = playerRef != nullptr ? playerRef->Value().Get() : nullptr;
  if (player == nullptr) return;
  agent = engine::Ref<engine::NavMeshAgent>(player->GetComponent<engine::NavMeshAgent>());
  // The agent keeps a position of its own, which could work against a transform set directly; it
  // is switched on again afterwards whatever its state was before.
  if (engine::NavMeshAgent* navigation = agent.Get()) navigation->SetEnabled(false);
  player->GetTransform().SetPosition(GetTransform().Position());
  if (engine::NavMeshAgent* navigation = agent.Get()) navigation->SetEnabled(true);
}

}  // namespace Kestrolane

/*
 * Repeats a timeline by listening for its stop and asking the game's goods generators whether one
 * still needs filling.
 */
#include "game/Manual/TimeLineStore.h"

#include "engine/core/GameObject.h"
#include "game/Interaction/GoodsGenerator.h"
#include "game/Systems/Game.h"

namespace Kestrolane {

void TimeLineStore::OnEnable() {
  if (timeline::TimelinePlayer* player = director.Get())
    player->Stopped += engine::Action<timeline::TimelinePlayer&>(this, &TimeLineStore::OnStopped);
}

void TimeLineStore::OnDisable() {
  if (timeline::TimelinePlayer* player = director.Get())
    player->Stopped -= engine::Action<timeline::TimelinePlayer&>(this, &TimeLineStore::OnStopped);
}

void TimeLineStore::OnStopped(timeline::TimelinePlayer& player) {
  const Game* game = Game::instance();
  // A stop that arrives while the object is inactive must not start the timeline again.
  if (game == nullptr || !GetGameObject().ActiveInHierarchy()) return;
  for (const engine::Ref<GoodsGenerator>& generator : game->GoodsSpawners) {
    GoodsGenerator* live = generator.Get();
    if (live != nullptr && live->CheckListSpawnEmpty()) {
      // One generator in need is enough; returning here keeps the object active for the next stop.
      player.Play();
      return;
    }
  }
  // Switching off also runs OnDisable, which drops the subscription until the object is enabled
  // again.
  GetGameObject().SetActive(false);
}

}  // namespace Kestrolane

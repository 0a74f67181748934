/*
 * Listens to a table's CollectTrashFirst event while enabled and, after a short delay, queues the
 * bin as a tutorial target. The bin comes from the current Game, not from an editor field.
 */
#include "game/Manual/CollectTrashFirst.h"

#include "engine/core/GameObject.h"
#include "game/Interaction/Table.h"
#include "game/Interaction/Trash.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "game/Systems/Game.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void CollectTrashFirst::OnEnable() {
  const Game* game = Game::instance();
  const Trash* bin = game != nullptr ? game->trash.Get() : nullptr;
  // Looked up again on each enable. With no game or bin the reference is empty, and QueueStep then
  // queues nothing.
  targetTrash = bin != nullptr ? engine::Ref<engine::GameObject>(bin->GetGameObject())
                               : engine::Ref<engine::GameObject>();
  if (Table* table = _table.Get())
    table->CollectTrashFirst += engine::Action<>(this, &CollectTrashFirst::OnCollectTrashFirst);
}

void CollectTrashFirst::OnDisable() {
  if (Table* table = _table.Get())
    table->CollectTrashFirst -= engine::Action<>(this, &CollectTrashFirst::OnCollectTrashFirst);
}

void CollectTrashFirst::OnCollectTrashFirst() {
  tween::DelayedCall(kDelaySeconds,
                     engine::Action<>(engine::Ref<CollectTrashFirst>(this), &CollectTrashFirst::QueueStep));
}

// The bin and the controller are resolved here, after the delay, since either may have gone in the
// meantime.
void CollectTrashFirst::QueueStep() {
  engine::GameObject* bin = targetTrash.Get();
  SystemTutorial* tutorial = TutorialSteps::Controller();
  if (bin != nullptr && tutorial != nullptr)
    tutorial->AddTargetToQueue(bin->GetTransform(), _textManual, false, true, false);
}

}  // namespace Kestrolane

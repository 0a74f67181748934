/*
 * Shows an object at once or after a delay, depending on the stored opening key, which is read
 * anew at each enabling.
 */
#include "game/Opening/DelaySpawnZone.h"

#include "game/Opening/Opening.h"
#include "game/StoreV2/ArcadeIdleHelper.h"
#include "game/Systems/GameUtil.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void DelaySpawnZone::OnEnable() {
  tutOpenKey = Opening::OpeningKey();
  engine::Ref<engine::GameObject> spawn = _objectSpawn;
  if (!GameUtil::CheckValue(tutOpenKey, 0)) {
    if (engine::GameObject* object = spawn.Get()) object->SetActive(true);
    return;
  }
  // The call captures the object's Ref and not this component, and checks it again when it fires,
  // since the object may be gone by then.
  tween::DelayedCall(_delaySpawn, engine::Action<>([spawn] {
                       engine::GameObject* object = spawn.Get();
                       if (object == nullptr) return;
                       object->SetActive(true);
                       ArcadeIdleHelper::ShowOpeningEffect(object->GetTransform(), true);
                     }))
      .SetUnscaled();
}

}  // namespace Kestrolane

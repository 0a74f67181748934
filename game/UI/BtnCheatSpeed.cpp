/*
 * Changes the player's move speed by button press in development builds and shows the result.
 * OnEnable resolves the player and its mover, which the button handlers then act on. Each entry
 * point checks IsDev itself, so a call outside development builds changes no speed.
 */
#include "game/UI/BtnCheatSpeed.h"

#include "engine/core/GameObject.h"
#include "engine/services/text/Format.h"
#include "framework/BuildTools/BuildSetting.h"
#include "game/Player/Player.h"
#include "game/Player/PlayerMover.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/StoreV2/ScriptablePlayer.h"

namespace Kestrolane {

namespace {

bool IsDev() {
  return Velmorant::BuildTools::BuildSetting::IS_DEV();
}

}  // namespace

void BtnCheatSpeed::Awake() {
  if (!IsDev()) GetGameObject().SetActive(false);
}

void BtnCheatSpeed::OnEnable() {
  if (!IsDev()) return;
  // A player set in the editor wins; the shared reference is read only when none is set.
  if (!_playerRef) {
    if (ScriptablePlayer* reference = GlobalSO::GetSO<ScriptablePlayer>("SO_PlayerRef"))
      _playerRef = reference->Value();
  }
  if (Player* player = _playerRef.Get())
    playerMover = engine::Ref<PlayerMover>(player->GetComponent<PlayerMover>());
  UpdateUISpeed();
}

void BtnCheatSpeed::OnClickAddSpeed() {
  if (!IsDev()) return;
  if (PlayerMover* mover = playerMover.Get()) mover->AddSpeed();
  UpdateUISpeed();
}

void BtnCheatSpeed::OnClickAddReduce() {
  if (!IsDev()) return;
  if (PlayerMover* mover = playerMover.Get()) mover->ReduceSpeed();
  UpdateUISpeed();
}

void BtnCheatSpeed::UpdateUISpeed() {
  if (!IsDev()) return;
  const PlayerMover* mover = playerMover.Get();
  engine::ui::Text* text = txtSpeedCur.Get();
  // The label keeps its old text when the mover is missing.
  if (mover != nullptr && text != nullptr) text->SetText(engine::Format("{0}", mover->Options.MoveSpeed));
}

}  // namespace Kestrolane

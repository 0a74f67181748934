/*
 * Plays a camera pan once per store, keyed by a stored flag. Enabling tests the flag, then turns
 * the camera on and the joystick off; disabling reverses both and sets the flag. As the flag is
 * written on the way out, a pan whose OnDisable never ran is shown again.
 */
#include "game/Delivery/SetCamMoveFollow.h"

#include "engine/core/Runtime.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Game.h"
#include "game/Systems/SaveSystem.h"
#include "packages/sharedvars/ScriptableBool.h"

namespace Kestrolane {

std::string SetCamMoveFollow::Key() {
  const SaveSystem* save = SaveSystem::Instance();
  return "CamTutDelivery" + std::to_string(save != nullptr ? save->LevelGame : SaveSystem::LastLevelGame());
}

void SetCamMoveFollow::OnEnable() {
  if (engine::Runtime::Current().Preferences().GetInt(Key()) != 0) return;
  if (engine::GameObject* camera = camFollow.Get()) camera->SetActive(true);
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) tutorial->SetActiveJoystick(false);
}

void SetCamMoveFollow::OnDisable() {
  engine::KeyValueStore& store = engine::Runtime::Current().Preferences();
  // Tested before the flag is written below: a set flag means the pan was already shown, so there
  // is no camera or joystick change to undo.
  if (store.GetInt(Key()) != 0) return;
  if (engine::GameObject* camera = camFollow.Get()) camera->SetActive(false);
  store.SetInt(Key(), 1);
  // Leaving the scene may take the tutorial first: the input comes back either way.
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    tutorial->SetActiveJoystick(true);
  } else if (auto* enable = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable")) {
    enable->SetValue(true);
  }
}

}  // namespace Kestrolane

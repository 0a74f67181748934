/*
 * Runs a one-time cutscene for a store's opening zone as a coroutine. Init picks between starting
 * Sequence and just switching the camera rig off, based on a saved per-store key. Sequence holds
 * the whole timeline: it takes the joystick away, moves through timed waits, then hands control
 * back and reveals the next purchase zone. The _playing flag links it to OnDisable, which has to
 * undo the lock and the rig only while a run is unfinished. Scene references are looked up again
 * and tested for null at each use, so a missing one skips its step and the rest goes on.
 */
#include "game/Opening/Opening.h"

#include "engine/core/Wait.h"
#include "engine/math/Quaternion.h"
#include "game/Animations/MoverAnimations.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "game/Player/Player.h"
#include "game/StoreV2/GlobalSO.h"
#include "game/Systems/Constants.h"
#include "game/Systems/Game.h"
#include "game/Systems/GameUtil.h"
#include "game/Systems/SaveSystem.h"
#include "game/Systems/ZonePurchase.h"
#include "game/UI/StarLevelSystem.h"
#include "packages/sharedvars/ScriptableBool.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

// With no save system the index falls back to 0, so the key is then the same as that of store 0.
std::string Opening::OpeningKey() {
  const SaveSystem* save = SaveSystem::Instance();
  return std::string(Constants::tutOpening) + std::to_string(save != nullptr ? save->LevelGame : 0);
}

void Opening::Awake() {
  player = GlobalSO::GetSO<ScriptablePlayer>("SO_PlayerRef");
  _mainCam = engine::Camera::Main();
}

void Opening::Init() {
  tutOpenKey = OpeningKey();
  if (GameUtil::CheckValue(tutOpenKey, 0)) {
    StartRoutine(Sequence());
    // With no callback to run, this call serves only to mark the key. Marking it at the start
    // rather than after the last wait means a sequence cut short is not played again by a later
    // Init.
    GameUtil::CheckAndExecute(tutOpenKey, 0, nullptr);
  } else {
    SetRig(false);
  }
}

engine::Routine Opening::Sequence() {
  // Set before the first wait, so that a disable during any of the waits finds it true and cleans
  // up.
  _playing = true;
  // An animator assigned in the editor wins; otherwise the player's own is used.
  if (!_animator) {
    if (Player* figure = player != nullptr ? player->Value().Get() : nullptr) {
      if (MoverAnimations* walk = figure->moverAnimations.Get()) _animator = walk->animator();
    }
  }
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) {
    tutorial->HideArrow();
    tutorial->SetActiveJoystick(false);
  }
  engine::Transform* followed = PlayerTransform();
  // Both cameras get their target before the rig is switched on below.
  if (cameras::VirtualCamera* camera = _camFollowPlayer.Get()) camera->SetFollow(followed);
  if (cameras::VirtualCamera* camera = _camFollowDefault.Get()) camera->SetFollow(followed);
  SetRig(true);
  co_await engine::WaitForSeconds(1.5f);

  RotateTowardsCamera();
  // Matches the 0.5 s of the turn, so the cheer starts when the figure has come round.
  co_await engine::WaitForSeconds(0.5f);

  if (engine::Animator* animator = _animator.Get()) animator->SetBool("IsHappy", true);
  co_await engine::WaitForSeconds(_timeWaitShowConffetti);

  ActivateConfetti(true);
  co_await engine::WaitForSeconds(_timeShow);

  // From here on OnDisable does nothing, as the lines below do the same clean-up and more.
  _playing = false;
  if (engine::Animator* animator = _animator.Get()) animator->SetBool("IsHappy", false);
  ActivateConfetti(false);
  SetRig(false);
  if (ZonePurchase* next = _zonePurchaseNext.Get()) next->ShowObjectBuyZone();
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) tutorial->SetActiveJoystick(true);
  if (StarLevelSystem* stars = StarLevelSystem::instance()) stars->TriggerQueueStar();
}

void Opening::OnDisable() {
  if (!_playing) return;
  _playing = false;
  // The tutorial may be gone with the scene: the shared flag is set directly.
  if (auto* enable = GlobalSO::GetSO<sharedvars::ScriptableBool>("input_enable")) enable->SetValue(true);
  SetRig(false);
}

void Opening::ActivateConfetti(bool active) {
  for (const engine::Ref<engine::GameObject>& confetti : _conffetti) {
    if (engine::GameObject* object = confetti.Get()) object->SetActive(active);
  }
}

// Without a figure or a camera the turn is left out, but Sequence still waits its time.
void Opening::RotateTowardsCamera() {
  engine::Transform* figure = PlayerTransform();
  engine::Camera* camera = _mainCam.Get();
  if (figure == nullptr || camera == nullptr) return;
  const engine::Vector3 direction = figure->Position() - camera->GetTransform().Position();
  tween::Rotate(*figure, engine::Quaternion::HorizontalLookRotation(direction).EulerAngles(), 0.5f);
}

engine::Transform* Opening::PlayerTransform() const {
  Player* figure = player != nullptr ? player->Value().Get() : nullptr;
  return figure != nullptr ? &figure->GetTransform() : nullptr;
}

void Opening::SetRig(bool active) {
  if (engine::GameObject* rig = _camBlendList.Get()) rig->SetActive(active);
}

}  // namespace Kestrolane

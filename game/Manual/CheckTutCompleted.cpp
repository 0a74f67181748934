/*
 * Turns the events of a ZonePurchase on the same object into tutorial steps. CheckTutorial starts
 * a delay, after which QueueStep hands the pad to the SystemTutorial queue; SetStateTutorial marks
 * the step done, which stops later requests.
 */
#include "game/Manual/CheckTutCompleted.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Interaction/BuyZone.h"
#include "game/Manual/SystemTutorial.h"
#include "game/Manual/TutorialSteps.h"
#include "game/Systems/ZonePurchase.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

// Subscribed once at creation: a zone re-enabled later is not asked again.
void CheckTutCompleted::Awake() {
  _zonePurchase = engine::Ref<ZonePurchase>(GetComponent<ZonePurchase>());
  _mainCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
  if (ZonePurchase* zone = _zonePurchase.Get()) {
    zone->CheckTutorial += engine::Action<>(this, &CheckTutCompleted::OnCheckTutorial);
    zone->SetStateTutorial += engine::Action<>(this, &CheckTutCompleted::OnSetStateTutorial);
  }
}

void CheckTutCompleted::OnDisable() {
  if (ZonePurchase* zone = _zonePurchase.Get()) {
    zone->CheckTutorial -= engine::Action<>(this, &CheckTutCompleted::OnCheckTutorial);
    zone->SetStateTutorial -= engine::Action<>(this, &CheckTutCompleted::OnSetStateTutorial);
  }
}

void CheckTutCompleted::OnCheckTutorial() {
  if (completedTut) return;
  // The call is bound through a Ref rather than a bare pointer, because this object may be
  // destroyed during the half second.
  tween::DelayedCall(kDelaySeconds,
                     engine::Action<>(engine::Ref<CheckTutCompleted>(this), &CheckTutCompleted::QueueStep));
}

void CheckTutCompleted::QueueStep() {
  if (!isTutorial) return;
  const ZonePurchase* zone = _zonePurchase.Get();
  BuyZone* pad = zone != nullptr ? zone->BuyZone() : nullptr;
  SystemTutorial* tutorial = TutorialSteps::Controller();
  if (pad == nullptr || tutorial == nullptr) return;
  // Measured after the delay, so it reflects where the camera is when the step is queued.
  isMoveCam = !IsBuyZoneInView();
  tutorial->AddTargetToQueue(pad->GetGameObject().GetTransform(), _textTutorial, isMoveCam,
                             !_textTutorial.empty(), false);
}

void CheckTutCompleted::OnSetStateTutorial() {
  completedTut = true;
  if (SystemTutorial* tutorial = TutorialSteps::Controller()) tutorial->HideArrow();
}

bool CheckTutCompleted::IsBuyZoneInView() const {
  const engine::Camera* camera = _mainCamera.Get();
  const ZonePurchase* zone = _zonePurchase.Get();
  const BuyZone* pad = zone != nullptr ? zone->BuyZone() : nullptr;
  // Without a camera or pad the answer is false, which QueueStep would read as a need for a camera
  // visit.
  if (camera == nullptr || pad == nullptr) return false;
  const engine::Vector3 point = camera->WorldToViewportPoint(pad->GetGameObject().GetTransform().Position());
  // Both edges count as in view. A point at (0.5, 1.0) gives true; one at (0.5, 1.2) gives false,
  // so the step is queued with a camera move.
  return point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f;
}

}  // namespace Kestrolane

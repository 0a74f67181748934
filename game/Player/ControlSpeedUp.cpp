/*
 * Switches the player between walking and riding in answer to two global events. The scooter
 * object's active state is the only record of riding: ShowSegway tests it before boosting, and
 * IsRiding reads it before the scooter is animated. Showing and hiding change the same set of
 * things, namely the scooter, the mover's speed, the player animator's speed-up bool and the
 * height of the carried stack. Listeners live from OnEnable to OnDisable.
 */
#include "game/Player/ControlSpeedUp.h"

#include "CoreLib/Runtime/Core/KEvent.h"
#include "engine/core/Transform.h"
#include "game/Player/ManagerCart.h"

namespace Kestrolane {

using vn::corelib::KEvent;

// Hashed once at start-up, so the move and stop handlers pass an integer instead of a string.
const int32_t ControlSpeedUp::animMove = engine::Animator::StringToHash("A_Segway_Move");
const int32_t ControlSpeedUp::animIlde = engine::Animator::StringToHash("A_Segway_Idle");

// Has to read the holder before the first ride moves it; a read while riding would take the raised
// position for the one on foot.
void ControlSpeedUp::Start() {
  if (const Kestrolane::Inventory* inventory = _inventory.Get())
    _posItemHodlerDefault = inventory->ItemsHolder().LocalPosition();
}

void ControlSpeedUp::OnEnable() {
  KEvent::AddListener(HIDE_SEGWAY, engine::Action<>(this, &ControlSpeedUp::HideSegway));
  KEvent::AddListener(SHOW_SEGWAY, engine::Action<float>(this, &ControlSpeedUp::ShowSegway));
  if (PlayerMover* mover = _playerMover.Get()) {
    mover->AddMoved(engine::Action<bool>(this, &ControlSpeedUp::OnMoved));
    mover->AddStoped(engine::Action<bool>(this, &ControlSpeedUp::OnStoped));
  }
}

// Each removal builds a new Action from the same object and method as its AddListener or Add call,
// so the two lists must be kept in step.
void ControlSpeedUp::OnDisable() {
  KEvent::RemoveListener(HIDE_SEGWAY, engine::Action<>(this, &ControlSpeedUp::HideSegway));
  KEvent::RemoveListener(SHOW_SEGWAY, engine::Action<float>(this, &ControlSpeedUp::ShowSegway));
  if (PlayerMover* mover = _playerMover.Get()) {
    mover->RemoveMoved(engine::Action<bool>(this, &ControlSpeedUp::OnMoved));
    mover->RemoveStoped(engine::Action<bool>(this, &ControlSpeedUp::OnStoped));
  }
}

void ControlSpeedUp::ShowSegway(float /*time*/) {
  engine::GameObject* segway = _segway.Get();
  // The boost is applied only on the change from hidden to shown. With a multiplier of 1.5, a
  // second event during the ride leaves the speed at one boost rather than 1.5 x 1.5 = 2.25 times.
  if (segway != nullptr && !segway->ActiveSelf()) {
    if (engine::ParticleSystem* smoke = fxSmoke.Get()) smoke->Stop();
    segway->SetActive(true);
    if (PlayerMover* mover = _playerMover.Get()) {
      mover->IsSpeedBoosted = true;
      mover->ApplySpeedBoost(multiplier);
    }
    SetPlayerSpeedUp(true);
    PlaceStackHolder(_posItemHodlerOnSegway);
  }
  // The head-up display's boost count-down shows `time` from here once the display has it.
}

void ControlSpeedUp::HideSegway() {
  if (engine::ParticleSystem* smoke = fxSmoke.Get()) {
    // Stopped first so that the puff starts afresh even if an earlier one is still playing.
    smoke->Stop();
    smoke->Play();
  }
  if (engine::GameObject* segway = _segway.Get()) segway->SetActive(false);
  if (PlayerMover* mover = _playerMover.Get()) {
    // The flag is cleared before CurrentSpeed is read for the walking speed.
    mover->IsSpeedBoosted = false;
    mover->Options.MoveSpeed = mover->CurrentSpeed();
  }
  SetPlayerSpeedUp(false);
  PlaceStackHolder(_posItemHodlerDefault);
}

// The scooter moves the same way with full or empty hands, so the bool is ignored. On foot there
// is no visible scooter to animate.
void ControlSpeedUp::OnMoved(bool /*isEmptyHand*/) {
  if (IsRiding())
    if (engine::Animator* animator = _animatorSegway.Get()) animator->Play(animMove);
}

void ControlSpeedUp::OnStoped(bool /*isEmptyHand*/) {
  if (IsRiding())
    if (engine::Animator* animator = _animatorSegway.Get()) animator->Play(animIlde);
}

bool ControlSpeedUp::IsRiding() const {
  const engine::GameObject* segway = _segway.Get();
  return segway != nullptr && segway->ActiveSelf();
}

void ControlSpeedUp::PlaceStackHolder(engine::Vector3 localPosition) const {
  if (const Kestrolane::Inventory* inventory = _inventory.Get())
    inventory->ItemsHolder().SetLocalPosition(localPosition);
}

void ControlSpeedUp::SetPlayerSpeedUp(bool value) const {
  if (engine::Animator* animator = _animatorPlayer.Get()) animator->SetBool(ManagerCart::kIsSpeedUp, value);
}

}  // namespace Kestrolane

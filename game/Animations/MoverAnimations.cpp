#include "game/Animations/MoverAnimations.h"

#include "game/Animations/AnimatorMoverController.h"
#include "game/Player/Mover.h"

namespace Kestrolane {

using States = AnimatorMoverController::States;

void MoverAnimations::Awake() {
  _mover = engine::Ref<Mover>(GetComponent<Mover>());
}

void MoverAnimations::OnEnable() {
  Set(States::IsEmpty, true);
  if (Mover* mover = _mover.Get()) {
    mover->AddMoved(engine::Action<bool>(this, &MoverAnimations::OnMoved));
    mover->AddStoped(engine::Action<bool>(this, &MoverAnimations::OnStoped));
  }
}

void MoverAnimations::OnDisable() {
  if (Mover* mover = _mover.Get()) {
    mover->RemoveMoved(engine::Action<bool>(this, &MoverAnimations::OnMoved));
    mover->RemoveStoped(engine::Action<bool>(this, &MoverAnimations::OnStoped));
  }
  for (const char* name :
       {States::IsMove, States::IsEmpty, States::IsCarryMove, States::IsIdle, States::IsSittingOnChair,
        States::IsSitting, States::SitDownAtBooth, States::SitAtSofa})
    Set(name, false);
}

void MoverAnimations::OnMoved(bool isEmptyHand) {
  SetAnimationStates(isEmptyHand, true);
}

void MoverAnimations::OnStoped(bool isEmptyHand) {
  SetAnimationStates(isEmptyHand, false);
}

void MoverAnimations::SetAnimationStates(bool isEmptyHand, bool IsMove) {
  Set(States::IsEmpty, isEmptyHand);
  Set(isEmptyHand ? States::IsMove : States::IsCarryMove, IsMove);
}

void MoverAnimations::SetAnimationSit(bool isSitting, bool isChair) {
  Set(isChair ? States::IsSittingOnChair : States::IsSitting, isSitting);
  ClearMove();
}

void MoverAnimations::SetAnimationIdle(bool isIdle) {
  Set(States::IsIdle, isIdle);
}

void MoverAnimations::SetAnimSitAtTableBooth() {
  Set(States::SitDownAtBooth, true);
  ClearMove();
}

void MoverAnimations::SetAnimSitAtSofaBooth() {
  Set(States::SitAtSofa, true);
  ClearMove();
}

void MoverAnimations::OnClientSitAtTable() {
  SetAnimSitAtTableBooth();
}

void MoverAnimations::OnClientSitAtSofa() {
  SetAnimSitAtSofaBooth();
}

void MoverAnimations::OnStaffCleanerFree() {
  SetAnimationIdle(true);
  ClearMove();
}

void MoverAnimations::ClearMove() {
  Set(States::IsMove, false);
  Set(States::IsEmpty, false);
  Set(States::IsCarryMove, false);
}

void MoverAnimations::Set(const char* name, bool value) {
  if (engine::Animator* figure = _animator.Get()) figure->SetBool(name, value);
}

}  // namespace Kestrolane

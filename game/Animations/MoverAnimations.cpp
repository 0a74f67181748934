/*
 * Translates events from a mover, a customer and a cleaner into animator bools. Awake looks the
 * three up on the own object and each may be missing, so the same component serves different kinds
 * of walker. The event handlers go through the SetAnimation and SetAnim methods down to Set, which
 * does the writing. Moves and stops pick the bools by hand state, while sitting and the cleaner's
 * free event clear the move bools.
 */
#include "game/Animations/MoverAnimations.h"

#include "game/AI/StaffCleaner.h"
#include "game/Animations/AnimatorMoverController.h"
#include "game/Client/Client.h"
#include "game/Player/Mover.h"

namespace Kestrolane {

using States = AnimatorMoverController::States;

void MoverAnimations::Awake() {
  _mover = engine::Ref<Mover>(GetComponent<Mover>());
  _client = engine::Ref<Client>(GetComponent<Client>());
  _staffCleaner = engine::Ref<StaffCleaner>(GetComponent<StaffCleaner>());
}

void MoverAnimations::OnEnable() {
  // Hands count as empty until a move or stop event says otherwise.
  Set(States::IsEmpty, true);
  if (Mover* mover = _mover.Get()) {
    mover->AddMoved(engine::Action<bool>(this, &MoverAnimations::OnMoved));
    mover->AddStoped(engine::Action<bool>(this, &MoverAnimations::OnStoped));
  }
  if (Client* client = _client.Get()) {
    client->ClientSitting += engine::Action<Client*, bool>(this, &MoverAnimations::ClientSitting);
    client->CLientWaitAtShelf += engine::Action<Client*>(this, &MoverAnimations::OnClientWaitAtCashier);
    client->SitAtTable += engine::Action<>(this, &MoverAnimations::OnClientSitAtTable);
    client->SitAtSofa += engine::Action<>(this, &MoverAnimations::OnClientSitAtSofa);
  }
  if (StaffCleaner* cleaner = _staffCleaner.Get())
    cleaner->StaffCleanerFree += engine::Action<>(this, &MoverAnimations::OnStaffCleanerFree);
}

void MoverAnimations::OnDisable() {
  if (Mover* mover = _mover.Get()) {
    mover->RemoveMoved(engine::Action<bool>(this, &MoverAnimations::OnMoved));
    mover->RemoveStoped(engine::Action<bool>(this, &MoverAnimations::OnStoped));
  }
  if (Client* client = _client.Get()) {
    client->ClientSitting -= engine::Action<Client*, bool>(this, &MoverAnimations::ClientSitting);
    client->CLientWaitAtShelf -= engine::Action<Client*>(this, &MoverAnimations::OnClientWaitAtCashier);
    client->SitAtTable -= engine::Action<>(this, &MoverAnimations::OnClientSitAtTable);
    client->SitAtSofa -= engine::Action<>(this, &MoverAnimations::OnClientSitAtSofa);
  }
  if (StaffCleaner* cleaner = _staffCleaner.Get())
    cleaner->StaffCleanerFree -= engine::Action<>(this, &MoverAnimations::OnStaffCleanerFree);
  // Unsubscribing comes first, so none of those events can raise a bool again after this clearing.
  for (const char* name :
       {States::IsMove, States::IsEmpty, States::IsCarryMove, States::IsIdle, States::IsSittingOnChair,
        States::IsSitting, States::SitDownAtBooth, States::SitAtSofa})
    Set(name, false);
}

void MoverAnimations::OnMoved(bool isEmptyHand) {
  // A customer who walks on has stood up.
  if (_client) {
    // Apart from OnDisable, no event handler clears the sitting bools; without this a customer
    // would walk on with one still true.
    for (const char* name :
         {States::IsSittingOnChair, States::IsSitting, States::SitDownAtBooth, States::SitAtSofa})
      Set(name, false);
  }
  SetAnimationStates(isEmptyHand, true);
}

void MoverAnimations::OnStoped(bool isEmptyHand) {
  SetAnimationStates(isEmptyHand, false);
}

void MoverAnimations::SetAnimationStates(bool isEmptyHand, bool IsMove) {
  Set(States::IsEmpty, isEmptyHand);
  // A move with goods writes IsEmpty false and IsCarryMove true, and a stop with goods writes
  // IsCarryMove false again; IsMove is not touched on that path. A stop therefore clears the bool
  // of the move before it only if it reports the same hand state.
  Set(isEmptyHand ? States::IsMove : States::IsCarryMove, IsMove);
}

// The isChair flag picks which of the two bools is written, and the other keeps its value. The
// move bools are cleared whether isSitting is true or false.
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

// The event's bool tells the kind of seat, not whether the customer sits; getting up comes in
// through OnMoved.
void MoverAnimations::ClientSitting(Client* /*client*/, bool isChair) {
  SetAnimationSit(true, isChair);
}

// OnEnable binds this to CLientWaitAtShelf, so it is the wait at a shelf that raises the idle
// bool.
void MoverAnimations::OnClientWaitAtCashier(Client* /*client*/) {
  SetAnimationIdle(true);
}

void MoverAnimations::OnClientSitAtTable() {
  SetAnimSitAtTableBooth();
}

void MoverAnimations::OnClientSitAtSofa() {
  SetAnimSitAtSofaBooth();
}

void MoverAnimations::OnStaffCleanerFree() {
  SetAnimationIdle(true);
  // This drops IsEmpty too, so a free cleaner shows the idle bool without any hand or move state
  // beside it.
  ClearMove();
}

void MoverAnimations::ClearMove() {
  Set(States::IsMove, false);
  Set(States::IsEmpty, false);
  Set(States::IsCarryMove, false);
}

// Without an animator the write is skipped, so the callers need no check of their own.
void MoverAnimations::Set(const char* name, bool value) {
  if (engine::Animator* figure = _animator.Get()) figure->SetBool(name, value);
}

}  // namespace Kestrolane

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/animation/Animator.h"

namespace Kestrolane {

class Client;
class Mover;
class StaffCleaner;

// Turns the walker's events into the figure's animator bools. Only the bool of the current hand
// state is written on a move or a stop; "IsIdle" is only cleared when the component is disabled,
// and disabling clears every bool it drives.
class MoverAnimations : public engine::Behaviour {
 public:
  engine::Animator* animator() const { return _animator.Get(); }

  void SetAnimationStates(bool isEmptyHand, bool IsMove);
  void SetAnimationSit(bool isSitting, bool isChair);
  void SetAnimationIdle(bool isIdle);
  void SetAnimSitAtTableBooth();
  void SetAnimSitAtSofaBooth();

  void OnMoved(bool isEmptyHand);
  void OnStoped(bool isEmptyHand);
  // A customer's arrivals: at a table, at a shelf or cart stand.
  void ClientSitting(Client* client, bool isChair);
  void OnClientWaitAtCashier(Client* client);
  void OnClientSitAtTable();
  void OnClientSitAtSofa();
  void OnStaffCleanerFree();

  // Editor field.
  engine::Ref<engine::Animator> _animator;

  template <class V>
  void VisitFields(V& v) {
    v("_animator", _animator);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(const char* name, bool value);
  // "IsMove", "IsEmpty" and "IsCarryMove" false, in that order.
  void ClearMove();

  engine::Ref<Mover> _mover;
  engine::Ref<Client> _client;
  engine::Ref<StaffCleaner> _staffCleaner;
};

}  // namespace Kestrolane

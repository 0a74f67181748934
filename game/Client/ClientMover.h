#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Player/Mover.h"
#include "game/TargetPoints/ClientTargetPoint.h"
#include "packages/tween/Tween.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace Kestrolane {

class Client;
class ITarget;

// Walks its customer to the first free point of each station it is given: spaces a cash-desk line
// by carts, drives the navigation agent there after the frame's updates, turns the customer to the
// point and then tells the customer it has arrived.
class ClientMover : public Mover {
 public:
  void AddMoved(const engine::Action<bool>& handler) override { Moved += handler; }
  void RemoveMoved(const engine::Action<bool>& handler) override { Moved -= handler; }
  void AddStoped(const engine::Action<bool>& handler) override { Stoped += handler; }
  void RemoveStoped(const engine::Action<bool>& handler) override { Stoped -= handler; }
  // Heads for the held point when the agent is enabled and on the surface.
  void Move() override;
  // Reports the end of movement and, after walking, starts the turn to the point.
  void Stop();
  // Holds `point` for the customer.
  void SetTarget(ClientTargetPoint* point);
  // Holds one of the empty customer points of `target`, drawn at random; false, with a warning,
  // when there is none.
  bool SelectRandomEmptyPoint(ITarget* target);
  void ClientMove(bool isEmptyHand) { Moved.Raise(isEmptyHand); }

  ClientTargetPoint* Point() const { return _point.Get(); }
  // Sent to the exit while every exit point was held: it looks again each frame.
  bool IsWaitingForExit() const { return static_cast<bool>(_waitingExit); }

  // The spacing d behind the customer ahead at a cash desk, from this customer's fields.
  static float LineSpacing(const Client& self, bool aheadHasCart);

  engine::Event<bool> Moved;
  engine::Event<bool> Stoped;

  template <class V>
  void VisitFields(V& v) {
    v("_remainingDistance", _remainingDistance);
    v("_rotationDuration", _rotationDuration);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void OnTargetInited(ITarget* target);
  // Holds the first empty point of `target`; false when all are held.
  bool TakeFirstEmptyPoint(ITarget* target);
  void StartMove();
  void StartTurn();
  void OnTurnComplete();

  float _remainingDistance = 0.1f;
  float _rotationDuration = 0.0f;
  engine::Ref<Client> _client;
  engine::Ref<ClientTargetPoint> _point;
  engine::Ref<engine::NavMeshAgent> _agent;
  tween::Tween _tween;
  bool _moving = false;
  bool _emptyHand = false;
  engine::Ref<ITarget> _waitingExit;
};

}  // namespace Kestrolane

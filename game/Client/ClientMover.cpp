/*
 * Turns each station a customer is given into a walk, a turn and an arrival report. OnTargetInited
 * releases the old point and claims a new one; LateUpdate steers towards it until the customer is
 * close, and Stop then starts the turn whose end calls Client::ReachedTarget. The held point
 * drives all of this: with none held, the customer is not steered. Moved and Stoped carry whether
 * the hands are empty and are raised on changes, not every frame.
 */
#include "game/Client/ClientMover.h"

#include <vector>

#include "CoreLib/Runtime/System/KAsync.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/Client/Client.h"
#include "game/Interaction/Cashier.h"
#include "game/Spawners/ClientSpawner.h"
#include "game/Systems/Game.h"
#include "game/WorldMap/CustomerSpawner.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void ClientMover::Awake() {
  _client = engine::Ref<Client>(GetComponent<Client>());
  _agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
}

void ClientMover::OnEnable() {
  if (Client* client = _client.Get())
    client->TargetInited += engine::Action<ITarget*>(this, &ClientMover::OnTargetInited);
  // Two frames from now, once the spawner has placed the agent.
  KAsync::DelayCall(engine::Action<>(engine::Ref<ClientMover>(this), &ClientMover::Move), 1);
}

void ClientMover::OnDisable() {
  if (Client* client = _client.Get())
    client->TargetInited -= engine::Action<ITarget*>(this, &ClientMover::OnTargetInited);
}

// In the field names the first state is this customer's and the second that of the one ahead. With
// the default values, a customer without a cart stands 3.0 behind a cart and 1.8 behind a customer
// without one.
float ClientMover::LineSpacing(const Client& self, bool aheadHasCart) {
  if (aheadHasCart) return self.isHaveCart ? self.disHaveCartToHaveCart : self.disFreeToHaveCart;
  return self.isHaveCart ? self.disHaveCartToFree : self.disFreeToFree;
}

void ClientMover::OnTargetInited(ITarget* target) {
  // Releasing comes before the search so that the customer's own place counts as free. When a line
  // moves up, it then takes the freed place ahead, or its old one if nothing ahead is free.
  if (ClientTargetPoint* held = _point.Get()) held->Clear();
  _point.Reset();
  _waitingExit.Reset();
  if (target == nullptr) return;
  if (dynamic_cast<CustomerSpawner*>(target) != nullptr) {
    SelectRandomEmptyPoint(target);
    return;
  }
  if (TakeFirstEmptyPoint(target)) return;
  if (dynamic_cast<ClientSpawner*>(target) != nullptr) {
    // Sending it to the exit again would loop: it waits for an exit point instead.
    _waitingExit = engine::Ref<ITarget>(target);
    return;
  }
  if (Game* game = Game::instance()) {
    // A full station is skipped: the game is asked to send the customer on, as if it had finished
    // here.
    game->OnClientPaid(_client.Get());
  } else {
    engine::Runtime::Current().GetLog().Error(
        "ClientMover: a full station and no Game to send the customer on");
  }
}

bool ClientMover::TakeFirstEmptyPoint(ITarget* target) {
  const std::vector<engine::Ref<ClientTargetPoint>>& points = target->ClientTargetPoints();
  for (size_t i = 0; i < points.size(); ++i) {
    ClientTargetPoint* point = points[i].Get();
    if (point == nullptr || !point->IsEmpty()) continue;
    Client* self = _client.Get();
    // Places after the first in a cash-desk line are laid out when claimed, because the gap
    // depends on both carts. Every place before the first empty one is taken, so the one ahead
    // already has its position. With axis (0, 0, -1) and a gap of 3.0, a place at z = 5 puts this
    // one at z = 2.
    if (i > 0 && self != nullptr && dynamic_cast<Cashier*>(target) != nullptr) {
      if (const ClientTargetPoint* ahead = points[i - 1].Get()) {
        const Client* aheadClient = ahead->Model();
        const bool aheadHasCart = aheadClient != nullptr && aheadClient->isHaveCart;
        point->SetPosition(ahead->Position() + self->axis * LineSpacing(*self, aheadHasCart));
      }
    }
    SetTarget(point);
    return true;
  }
  return false;
}

// Does not release a point held before; OnTargetInited does that first.
void ClientMover::SetTarget(ClientTargetPoint* point) {
  _point = engine::Ref<ClientTargetPoint>(point);
  if (point != nullptr) point->Add(_client.Get());
}

bool ClientMover::SelectRandomEmptyPoint(ITarget* target) {
  std::vector<ClientTargetPoint*> empty;
  if (target != nullptr) {
    for (const engine::Ref<ClientTargetPoint>& point : target->ClientTargetPoints()) {
      if (point && point->IsEmpty()) empty.push_back(point.Get());
    }
  }
  if (empty.empty()) {
    engine::Runtime::Current().GetLog().Warning("No empty points CustomerSpawner.");
    return false;
  }
  // The upper bound is exclusive, so the index stays in range; the check above rules out an empty
  // list.
  const int32_t index = engine::Runtime::Current().Random().Range(0, static_cast<int32_t>(empty.size()));
  SetTarget(empty[static_cast<size_t>(index)]);
  return true;
}

void ClientMover::LateUpdate() {
  if (ITarget* exit = _waitingExit.Get()) {
    // Tried again each frame until another customer frees an exit point.
    if (!TakeFirstEmptyPoint(exit)) return;
    _waitingExit.Reset();
  }
  const ClientTargetPoint* point = _point.Get();
  if (point == nullptr) return;
  const engine::Vector3 offset = GetTransform().Position() - point->Position();
  // Squares are compared to spare a root: 0.1 becomes 0.01. The offset includes height, so a point
  // well above or below the customer is never reached.
  if (offset.SqrMagnitude() < _remainingDistance * _remainingDistance) {
    Stop();
  } else {
    Move();
  }
}

void ClientMover::Move() {
  engine::NavMeshAgent* agent = _agent.Get();
  const ClientTargetPoint* point = _point.Get();
  if (agent == nullptr || point == nullptr || !agent->IsActiveAndEnabled() || !agent->IsOnNavMesh()) return;
  // Set anew each frame on the way, so a point that is moved is followed.
  agent->SetDestination(point->Position());
  StartMove();
}

void ClientMover::StartMove() {
  const Client* client = _client.Get();
  const bool emptyHand = client == nullptr || client->IsEmptyHand();
  // While walking, the event is repeated only when the hands fill or empty.
  if (_moving && emptyHand == _emptyHand) return;
  _emptyHand = emptyHand;
  Moved.Raise(_emptyHand);
  _moving = true;
}

void ClientMover::Stop() {
  const Client* client = _client.Get();
  const bool emptyHand = client == nullptr || client->IsEmptyHand();
  // Runs every frame at the point, so goods gained or lost while standing are reported too.
  if (_moving || emptyHand != _emptyHand) {
    _emptyHand = emptyHand;
    Stoped.Raise(_emptyHand);
  }
  // Only the end of a walk starts the turn; otherwise arrival would be reported again and again.
  if (!_moving) return;
  StartTurn();
  _moving = false;
}

void ClientMover::StartTurn() {
  // Ends a turn still in progress, so that two do not compete for the rotation.
  _tween.Kill();
  const ClientTargetPoint* point = _point.Get();
  if (point == nullptr) return;
  _tween = tween::Rotate(GetTransform(), point->Rotation().EulerAngles(), _rotationDuration)
               .OnComplete(engine::Action<>(engine::Ref<ClientMover>(this), &ClientMover::OnTurnComplete));
}

void ClientMover::OnTurnComplete() {
  if (Client* client = _client.Get()) client->ReachedTarget();
}

}  // namespace Kestrolane

/*
 * Alternates between walking and idling. InitClient fixes the centre and starts the first walk,
 * Update notices the arrival and starts Idle, and Idle ends by choosing the next walk.
 */
#include "game/WorldMap/ClientAround.h"

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/world/navigation/NavMesh.h"

namespace Kestrolane {

namespace {

constexpr const char* kIsMove = "IsMove";

}  // namespace

void ClientAround::Awake() {
  agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
}

void ClientAround::InitClient() {
  // Set before the first move, which uses it as centre; later walks keep this centre, so the
  // wanderer does not drift away.
  initialPosition = GetTransform().Position();
  MoveToRandomPosition();
  isInit = true;
}

void ClientAround::MoveToRandomPosition() {
  const engine::Vector3 candidate =
      initialPosition + engine::Runtime::Current().Random().InsideUnitSphere() * moveRadius;
  engine::NavMeshHit hit;
  // Without a walkable point nearby, destination and animation stay unchanged.
  if (!engine::NavMesh::SamplePosition(candidate, hit, moveRadius, engine::NavMesh::kAllAreas)) return;
  if (engine::NavMeshAgent* walker = agent.Get()) walker->SetDestination(hit.position);
  SetMoving(true);
}

void ClientAround::Update() {
  engine::NavMeshAgent* walker = agent.Get();
  // While a path is pending, the remaining distance says nothing about arrival. isIdle keeps a
  // second Idle from starting during the wait.
  if (!isInit || isIdle || walker == nullptr || walker->PathPending() || !walker->IsOnNavMesh()) return;
  if (walker->RemainingDistance() <= walker->StoppingDistance()) StartRoutine(Idle());
}

engine::Routine ClientAround::Idle() {
  isIdle = true;
  SetMoving(false);
  co_await engine::WaitForSeconds(engine::Runtime::Current().Random().Range(minIdleTime, maxIdleTime));
  isIdle = false;
  MoveToRandomPosition();
}

void ClientAround::SetMoving(bool moving) {
  if (engine::Animator* target = animator.Get()) target->SetBool(kIsMove, moving);
}

}  // namespace Kestrolane

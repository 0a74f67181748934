#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/world/animation/Animator.h"
#include "engine/world/navigation/NavMeshAgent.h"

namespace Kestrolane {

// A wanderer on the world map: walks to random walkable points within moveRadius of where it
// started, idling a random while between walks.
class ClientAround : public engine::Behaviour {
 public:
  // Starts wandering from the current position.
  void InitClient();

  engine::NavMeshAgent* Agent() const { return agent.Get(); }
  bool IsIdle() const { return isIdle; }
  bool IsInit() const { return isInit; }
  engine::Vector3 InitialPosition() const { return initialPosition; }

  // Editor fields.
  float moveRadius = 10.0f;
  float minIdleTime = 2.0f;
  float maxIdleTime = 5.0f;
  engine::Ref<engine::Animator> animator;

  template <class V>
  void VisitFields(V& v) {
    v("moveRadius", moveRadius);
    v("minIdleTime", minIdleTime);
    v("maxIdleTime", maxIdleTime);
    v("animator", animator);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  // A random walkable point near the start; the agent walks there when one is found.
  void MoveToRandomPosition();
  engine::Routine Idle();
  void SetMoving(bool moving);

  engine::Vector3 initialPosition;
  engine::Ref<engine::NavMeshAgent> agent;
  bool isIdle = false;
  bool isInit = false;
};

}  // namespace Kestrolane

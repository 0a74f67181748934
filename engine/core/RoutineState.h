#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

enum class RoutineWaitKind {
  None,
  NextFrame,
  ScaledSeconds,
  UnscaledSeconds,
  RealSeconds,
  EndOfFrame,
  PhysicsStep,
  Condition,
  Routine,
};

// The scheduler's record of one started routine. Internal to the engine.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  // Null once the routine is detached from its host (the host stopped it and may be gone).
  Component* host = nullptr;
  std::string name;
  bool startedByName = false;
  Routine::Handle coroutine;

  size_t slot = 0;  // its wait in the scheduler's dense list of waits, in start order

  std::shared_ptr<RoutineState> awaited;  // the routine this one waits for
  std::shared_ptr<RoutineState> nested;   // started by co_await Routine: stopped with this one
  std::vector<std::weak_ptr<RoutineState>> waiters;

  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace bench {

// A behaviour whose per-frame hook can also be called from outside the engine, so that a plain pass
// over the same components is one real indirect call each. The counter types are defined in another
// translation unit, out of the compiler's sight where the calls are made.
class PassCounter : public engine::Behaviour {
 public:
  void Update() override = 0;
};

// Adds a PassCounter to `object`.
PassCounter& AddPassCounter(engine::GameObject& object);

// Adds a behaviour that starts one routine waiting `seconds` of scaled time, again and again.
engine::Behaviour& AddWaitingRoutine(engine::GameObject& object, float seconds);

}  // namespace bench

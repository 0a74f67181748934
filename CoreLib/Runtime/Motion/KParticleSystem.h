#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/particles/ParticleSystem.h"

namespace vn::corelib {

// Switches between particle effects: plays one (or those of one name) and stops the others.
class KParticleSystem : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> states;

  // Activates the effect's object and replays it from time 0 with its children; nothing for a
  // missing or destroyed effect.
  static void Play(engine::ParticleSystem* effect);
  // Stops the effect with its children and deactivates its object.
  static void Stop(engine::ParticleSystem* effect);

  // Plays the entry at `index` and stops every other; an index outside the list stops them all.
  void PlayAt(int32_t index);
  // Plays every entry whose object is named `particleName` and stops the others.
  void Play(const std::string& particleName);
  void Stop();

  template <class V>
  void VisitFields(V& v) {
    v("states", states);
  }
};

}  // namespace vn::corelib

/*
 * Keeps the playing flag, clock and call counts of particle systems. Starting sets the flag and
 * puts the clock at 0; stopping clears the flag alone, so the time reached stays readable.
 * Simulate moves the clock whether or not the system plays. Calls with children cover the
 * component's own object as well as those below it.
 */
#include "engine/world/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Visits the systems on the object and on all its descendants, inactive ones too, in pre-order,
// without collecting them (Simulate runs every frame).
template <class Visit>
void ForEachSystemBelow(GameObject& object, Visit& visit) {
  for (size_t i = 0; i < object.ComponentCount(); ++i) {
    if (auto* system = dynamic_cast<ParticleSystem*>(&object.ComponentAt(i))) visit(*system);
  }
  const Transform& transform = object.GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i)
    ForEachSystemBelow(transform.GetChild(i).GetGameObject(), visit);
}

}  // namespace

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) return PlayThis();
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>()) system->PlayThis();
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    _playing = false;
    return;
  }
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
    system->_playing = false;
  }
}

void ParticleSystem::Restart(bool withChildren) {
  // Leaves the playing flag and the play count alone: a stopped system stays stopped.
  auto rewind = [](ParticleSystem& system) {
    system._time = 0;
    ++system._restartCount;
  };
  if (!withChildren) return rewind(*this);
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    rewind(*system);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
  // A negative maximum counts as 0, because cast to size_t it would become huge. With a maximum of
  // 2, five given particles leave the first two.
  const size_t kept = std::min(particles.size(), static_cast<size_t>(std::max(_main.maxParticles, 0)));
  _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(kept));
}

int32_t ParticleSystem::GetParticles(std::span<Particle> out) const {
  const size_t count = std::min(out.size(), _particles.size());
  std::copy_n(_particles.begin(), count, out.begin());
  return static_cast<int32_t>(count);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
  auto advance = [&](ParticleSystem& system) {
    // From time 1.5, a `t` of 0.5 gives 2.0, or 0.5 with `restart`.
    if (restart) system._time = 0;
    system._time += t;
    system._lastSimulate = {t, withChildren, restart, fixedTimeStep};
    ++system._simulateCount;
  };
  if (!withChildren) return advance(*this);
  ForEachSystemBelow(GetGameObject(), advance);
}

void ParticleSystem::OnEnable() {
  // This system alone: descendant systems get their own OnEnable.
  if (_playOnAwake) PlayThis();
}

void ParticleSystem::OnDisable() {
  _playing = false;
}

void ParticleSystem::PlayThis() {
  // Checked before anything changes, so a refused start keeps the old time and is not counted.
  if (!GetGameObject().ActiveInHierarchy()) return;
  _playing = true;
  _time = 0;
  ++_playCount;
}

}  // namespace engine

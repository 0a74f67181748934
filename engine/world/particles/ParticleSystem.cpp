#include "engine/world/particles/ParticleSystem.h"

#include "engine/core/GameObject.h"

namespace engine {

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
  auto rewind = [](ParticleSystem& system) {
    system._time = 0;
    ++system._restartCount;
  };
  if (!withChildren) return rewind(*this);
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>(true))
    rewind(*system);
}

void ParticleSystem::OnEnable() {
  if (_playOnAwake) PlayThis();
}

void ParticleSystem::OnDisable() {
  _playing = false;
}

void ParticleSystem::PlayThis() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  _playing = true;
  _time = 0;
  ++_playCount;
}

}  // namespace engine

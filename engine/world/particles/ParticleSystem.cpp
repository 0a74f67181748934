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

void ParticleSystem::OnEnable() {
  if (_playOnAwake) PlayThis();
}

void ParticleSystem::OnDisable() {
  _playing = false;
}

void ParticleSystem::PlayThis() {
  if (!GetGameObject().ActiveInHierarchy()) return;
  _playing = true;
  ++_playCount;
}

}  // namespace engine

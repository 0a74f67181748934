/*
 * Plays and stops particle effects together with the active state of their objects. The selecting
 * methods walk the whole list and hand each entry to the static Play or Stop, which tolerate null
 * entries.
 */
#include "CoreLib/Runtime/Motion/KParticleSystem.h"

#include "engine/core/GameObject.h"

namespace vn::corelib {

void KParticleSystem::Play(engine::ParticleSystem* effect) {
  if (effect == nullptr || effect->IsMarkedForDestroy()) return;
  // The object may have been deactivated by an earlier Stop, so it is activated before the effect
  // is replayed.
  effect->GetGameObject().SetActive(true);
  effect->Stop(true);
  effect->Restart(true);
  effect->Play(true);
}

void KParticleSystem::Stop(engine::ParticleSystem* effect) {
  if (effect == nullptr || effect->IsMarkedForDestroy()) return;
  effect->Stop(true);
  effect->GetGameObject().SetActive(false);
}

void KParticleSystem::PlayAt(int32_t index) {
  for (size_t i = 0; i < states.size(); ++i) {
    // A negative index equals no position, so every entry goes to Stop.
    if (static_cast<int32_t>(i) == index) {
      Play(states[i].Get());
    } else {
      Stop(states[i].Get());
    }
  }
}

void KParticleSystem::Play(const std::string& particleName) {
  for (const engine::Ref<engine::ParticleSystem>& state : states) {
    engine::ParticleSystem* effect = state.Get();
    if (effect != nullptr && effect->GetGameObject().Name() == particleName) {
      Play(effect);
    } else {
      Stop(effect);
    }
  }
}

void KParticleSystem::Stop() {
  for (const engine::Ref<engine::ParticleSystem>& state : states) Stop(state.Get());
}

}  // namespace vn::corelib

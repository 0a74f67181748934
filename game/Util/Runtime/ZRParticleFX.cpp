/*
 * Fetches effects from the pool by id and places them. The placing methods all go through Play,
 * which asks the pool for an instance and logs a warning when there is none; they then adjust the
 * transform only if an instance came back, and pass the null on otherwise. Callers therefore have
 * to check the result before using it.
 */
#include "game/Util/Runtime/ZRParticleFX.h"

#include "CoreLib/Runtime/System/KPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace Kestrolane::Utils {

engine::GameObject* ZRParticleFX::Play(const std::string& effectId, engine::Transform* parent) {
  engine::GameObject* effect = vn::corelib::KPool::Get(effectId, parent);
  if (effect == nullptr) engine::Runtime::Current().GetLog().Warning("Effect <" + effectId + "> not found!");
  return effect;
}

engine::GameObject* ZRParticleFX::PlayAt(const std::string& effectId, engine::Vector3 position,
                                         engine::Transform* parent) {
  engine::GameObject* effect = Play(effectId, parent);
  // Set after the pool has handed the instance over, so it replaces the position the pool gave it.
  if (effect != nullptr) effect->GetTransform().SetPosition(position);
  return effect;
}

engine::GameObject* ZRParticleFX::PlayAt(const std::string& effectId, engine::Vector3 position,
                                         engine::Quaternion rotation, engine::Transform* parent) {
  engine::GameObject* effect = Play(effectId, parent);
  if (effect != nullptr) {
    effect->GetTransform().SetPosition(position);
    effect->GetTransform().SetRotation(rotation);
  }
  return effect;
}

engine::GameObject* ZRParticleFX::PlayAtLocalPos(const std::string& effectId, engine::Vector3 localPosition,
                                                 engine::Transform* parent) {
  engine::GameObject* effect = Play(effectId, parent);
  if (effect != nullptr) effect->GetTransform().SetLocalPosition(localPosition);
  return effect;
}

engine::GameObject* ZRParticleFX::PlayAtWithOffset(const std::string& effectId, engine::Vector3 offset,
                                                   engine::Transform* parent) {
  engine::GameObject* effect = Play(effectId, parent);
  if (effect != nullptr) {
    engine::Transform& transform = effect->GetTransform();
    // The offset is not turned or scaled by the parent: an instance at (1, 0, 3) with offset (0,
    // 2, 0) ends at (1, 2, 3).
    transform.SetPosition(transform.Position() + offset);
  }
  return effect;
}

}  // namespace Kestrolane::Utils

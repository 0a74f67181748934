#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrolane::Utils {

// Plays pooled effects by effect id: each id is the name of an effect template pooled in the scene.
// An id no pool has logs "Effect <id> not found!" and gives null.
class ZRParticleFX {
 public:
  ZRParticleFX() = delete;

  // An instance under `parent`, where the pool puts it.
  static engine::GameObject* Play(const std::string& effectId, engine::Transform* parent = nullptr);
  // At a world position (and rotation).
  static engine::GameObject* PlayAt(const std::string& effectId, engine::Vector3 position,
                                    engine::Transform* parent = nullptr);
  static engine::GameObject* PlayAt(const std::string& effectId, engine::Vector3 position,
                                    engine::Quaternion rotation, engine::Transform* parent = nullptr);
  // At a position local to its parent.
  static engine::GameObject* PlayAtLocalPos(const std::string& effectId, engine::Vector3 localPosition,
                                            engine::Transform* parent = nullptr);
  // Moved by `offset` from where the pool put it, in world space.
  static engine::GameObject* PlayAtWithOffset(const std::string& effectId, engine::Vector3 offset,
                                              engine::Transform* parent = nullptr);
};

}  // namespace Kestrolane::Utils

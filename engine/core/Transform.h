#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and its place in the
// hierarchy. World values are computed from the parent chain on every read: always exact, no cache
// to keep in step. Left-handed, +Y up, +Z forward.
//
// Each change of the local values or the parent stamps the transform with a number larger than any
// given before, so that a cache of world values can tell whether it is still good (see
// ChangedSince). Main thread only, like every transform.
class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *_gameObject; }

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Touch();
  }
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    Touch();
  }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Touch();
  }
  // Degrees, each in [0, 360).
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The product of the local scales up the chain (exact without rotated non-uniform scale).
  Vector3 LossyScale() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Turns the forward axis towards the point, with `up` as the hint for the up axis.
  void LookAt(Vector3 point, Vector3 up = Vector3::Up());

  // The latest change stamp given out to any transform: a cache of world values made now is good
  // for as long as ChangedSince(it) stays false.
  static uint64_t LastChange() { return _lastChange; }
  // Whether this transform or one of its ancestors changed its local values or parent after the
  // stamp was given out.
  bool ChangedSince(uint64_t stamp) const {
    for (const Transform* at = this; at != nullptr; at = at->_parent) {
      if (at->_changed > stamp) return true;
    }
    return false;
  }
  // A hint that ChangedSince will be asked soon, for loops over many transforms.
  void PrefetchChange() const { __builtin_prefetch(&_changed); }

  Transform* Parent() const { return _parent; }
  Transform& Root();
  // With keepWorld the world position, rotation and scale stay as they were; without, the local
  // values do. Null makes the object a root of its scene. Parenting under itself or a descendant is
  // refused with an error log.
  void SetParent(Transform* parent, bool keepWorld = true);
  bool IsChildOf(const Transform& ancestor) const;

  size_t ChildCount() const { return _children.size(); }
  Transform& GetChild(size_t index) const { return *_children[index]; }
  // The descendant at a relative path of names separated by "/" ("a/b" is the child "b" of the
  // child "a"), each step taking the first child of that name; null when a step finds none. An
  // empty path is this transform.
  Transform* Find(std::string_view path) const;
  // Index among the parent's children, or among the scene's roots for a root.
  int32_t SiblingIndex() const;
  void SetSiblingIndex(int32_t index);

 private:
  friend class GameObject;
  friend class Runtime;

  explicit Transform(GameObject& owner) : _gameObject(&owner) {}
  // Removes this transform from its parent's children or its scene's roots.
  void Detach();
  std::vector<Transform*>& Siblings();
  void Touch() { _changed = ++_lastChange; }

  // Process-wide, so that stamps never repeat: only their order is ever read.
  static inline uint64_t _lastChange = 0;

  GameObject* _gameObject;
  Transform* _parent = nullptr;
  uint64_t _changed = 0;  // next to the parent: ChangedSince reads both
  std::vector<Transform*> _children;
  Vector3 _localPosition = Vector3::Zero();
  Quaternion _localRotation = Quaternion::Identity();
  Vector3 _localScale = Vector3::One();
};

}  // namespace engine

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
class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return *_gameObject; }

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position) { _localPosition = position; }
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) { _localScale = scale; }
  // Degrees, each in [0, 360).
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }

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

  GameObject* _gameObject;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  Vector3 _localPosition = Vector3::Zero();
  Quaternion _localRotation = Quaternion::Identity();
  Vector3 _localScale = Vector3::One();
};

}  // namespace engine

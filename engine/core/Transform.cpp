/*
 * Computes world values by recursing up the parent chain and stores only local ones, so each world
 * setter first converts its argument into the parent's space. Changes to local values or the
 * parent end in Touch(), which caches elsewhere depend on. Hierarchy edits keep two sides in step:
 * the parent pointer and the sibling list that Siblings() picks.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// A zero scale cannot be undone, so the value passes through undivided instead of becoming
// infinite or NaN.
float SafeDivide(float value, float by) {
  return by == 0.0f ? value : value / by;
}

}  // namespace

Vector3 Transform::Position() const {
  return _parent == nullptr ? _localPosition : _parent->TransformPoint(_localPosition);
}

void Transform::SetPosition(Vector3 position) {
  _localPosition = _parent == nullptr ? position : _parent->InverseTransformPoint(position);
  Touch();
}

Quaternion Transform::Rotation() const {
  return _parent == nullptr ? _localRotation : _parent->Rotation() * _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
  _localRotation = _parent == nullptr ? rotation : Quaternion::Inverse(_parent->Rotation()) * rotation;
  Touch();
}

Vector3 Transform::LossyScale() const {
  return _parent == nullptr ? _localScale : Vector3::Scale(_parent->LossyScale(), _localScale);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then translate: with scale 2, no rotation and position 5, a local x of 3
  // becomes 11.
  Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, local);
  return _parent == nullptr ? inParent : _parent->TransformPoint(inParent);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse, starting from the outermost ancestor: x 11 less position 5,
  // over scale 2, gives 3 again.
  Vector3 inParent = _parent == nullptr ? world : _parent->InverseTransformPoint(world);
  Vector3 unrotated = Quaternion::Inverse(_localRotation) * (inParent - _localPosition);
  return {SafeDivide(unrotated.x, _localScale.x), SafeDivide(unrotated.y, _localScale.y),
          SafeDivide(unrotated.z, _localScale.z)};
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  Vector3 direction = point - Position();
  if (direction.SqrMagnitude() == 0.0f) return;
  SetRotation(Quaternion::LookRotation(direction, up));
}

Transform& Transform::Root() {
  Transform* at = this;
  while (at->_parent != nullptr) at = at->_parent;
  return *at;
}

// Counts a transform as its own child, which is how SetParent also refuses parenting to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at != nullptr; at = at->_parent) {
    if (at == &ancestor) return true;
  }
  return false;
}

std::vector<Transform*>& Transform::Siblings() {
  // A root is listed in its object's scene, so _scene must be right whenever _parent is null.
  return _parent != nullptr ? _parent->_children : _gameObject->_scene->_roots;
}

void Transform::Detach() {
  std::erase(Siblings(), this);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == _parent) return;
  if (parent != nullptr && parent->IsChildOf(*this)) {
    Runtime::Current().GetLog().Error("SetParent: '" + parent->_gameObject->Name() + "' is '" +
                                      _gameObject->Name() + "' or one of its children");
    return;
  }
  // World values are read before the link changes, while they still go through the old parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();

  Scene& scene = _gameObject->GetScene();
  // Must run before _parent changes, since Siblings() uses it to find the list to remove from.
  Detach();
  _parent = parent;
  Touch();
  if (parent != nullptr) {
    parent->_children.push_back(this);
  } else {
    _gameObject->_scene = &scene;
    scene._roots.push_back(this);
  }

  if (keepWorld) {
    SetPosition(position);
    SetRotation(rotation);
    // The new parent's scale is divided out per axis: world scale 6 under a parent scale of 2
    // gives local 3.
    const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    _localScale = {SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                   SafeDivide(scale.z, parentScale.z)};
    Touch();
  }
  _gameObject->RefreshActivation();
}

int32_t Transform::SiblingIndex() const {
  auto& siblings = const_cast<Transform*>(this)->Siblings();
  return static_cast<int32_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // Clamped after the removal, so the upper bound means last place: with four siblings, index 9
  // becomes 3.
  const auto at = std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size()));
  siblings.insert(siblings.begin() + at, this);
}

}  // namespace engine

namespace engine {

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty names are skipped, so "/a//b/" finds the same transform as "a/b".
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : current->_children) {
      if (child->GetGameObject().Name() == name) {
        // The first match is final; a later sibling of the same name is not tried if the rest of
        // the path fails.
        next = child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

}  // namespace engine

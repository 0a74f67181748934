#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Kestrolane {

// One place around a station that one occupant holds at a time. The occupant is held weakly: one
// destroyed while it holds the point leaves the point empty. T may be declared ahead; the members
// that touch the occupant need it complete where they are called.
template <class T>
class TargetPoint : public engine::Behaviour {
 public:
  // The point was freed.
  engine::Event<> Cleared;

  T* Model() const { return _model.Get(); }
  void SetModel(T* model) { _model = model; }

  bool IsEmpty() const { return !_model; }
  // Kept for callers that write it: only Add, SetModel and Clear change the point.
  void SetIsEmpty(bool /*isEmpty*/) {}

  // The point's world pose; setting it moves the point's object.
  engine::Vector3 Position() const { return GetTransform().Position(); }
  void SetPosition(engine::Vector3 position) { GetTransform().SetPosition(position); }
  // An agent that arrives turns to it.
  engine::Quaternion Rotation() const { return GetTransform().Rotation(); }
  void SetRotation(engine::Quaternion rotation) { GetTransform().SetRotation(rotation); }

  // Takes the point for `model`; raises nothing.
  void Add(T* model) { _model = model; }
  // Frees the point, then raises Cleared, whether or not it was taken.
  void Clear() {
    _model.Reset();
    Cleared.Raise();
  }

  template <class V>
  void VisitFields(V& /*v*/) {}

 private:
  engine::Ref<T> _model;
};

}  // namespace Kestrolane

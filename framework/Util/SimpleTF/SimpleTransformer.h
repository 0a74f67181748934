#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/world/animation/AnimationCurve.h"
#include "framework/Util/SimpleTF/SimpleTransformInfo.h"

namespace Velmorant::Util::SimpleTF {

// The older transformer: animates its one target, one channel at a time, toward presets found by
// a walk over its lists (the first entry with the key). Position and local position share one
// routine slot, and so do rotation and local rotation: starting one stops the other.
class SimpleTransformer : public engine::Behaviour {
 public:
  void SetTarget(engine::GameObject* target) { _target = target; }
  void SetInfos(std::vector<engine::Ref<SimpleTransformInfo>> infos) { _infos = std::move(infos); }
  void SetCurves(std::vector<CurveInfo> curves) { _curves = std::move(curves); }

  SimpleTransformInfo* GetInfo(const std::string& key) const;
  const CurveInfo* GetCurve(const std::string& key) const;

  void ChangePositionImmediate(const std::string& key) { Immediate(Channel::Position, key); }
  void ChangeLocalPositionImmediate(const std::string& key) { Immediate(Channel::LocalPosition, key); }
  void ChangeRotationImmediate(const std::string& key) { Immediate(Channel::Rotation, key); }
  void ChangeLocalRotationImmediate(const std::string& key) { Immediate(Channel::LocalRotation, key); }
  void ChangeLocalScaleImmediate(const std::string& key) { Immediate(Channel::LocalScale, key); }

  // After `delay` seconds of game time, over `duration`, toward the preset's value as it is now.
  void ChangePosition(const std::string& infoKey, const std::string& curveKey, float delay, float duration) {
    Animate(Channel::Position, infoKey, curveKey, delay, duration);
  }
  void ChangeLocalPosition(const std::string& infoKey, const std::string& curveKey, float delay,
                           float duration) {
    Animate(Channel::LocalPosition, infoKey, curveKey, delay, duration);
  }
  void ChangeRotation(const std::string& infoKey, const std::string& curveKey, float delay, float duration) {
    Animate(Channel::Rotation, infoKey, curveKey, delay, duration);
  }
  void ChangeLocalRotation(const std::string& infoKey, const std::string& curveKey, float delay,
                           float duration) {
    Animate(Channel::LocalRotation, infoKey, curveKey, delay, duration);
  }
  void ChangeLocalScale(const std::string& infoKey, const std::string& curveKey, float delay,
                        float duration) {
    Animate(Channel::LocalScale, infoKey, curveKey, delay, duration);
  }

  bool IsRunning(int slot) const { return _slots[slot].IsRunning(); }

  template <class V>
  void VisitFields(V& v) {
    v("_target", _target);
    v("_infos", _infos);
    v("_curves", _curves);
  }

 private:
  enum class Channel { Position, LocalPosition, Rotation, LocalRotation, LocalScale };
  // A channel's value: a vector, or a rotation in the quaternion.
  struct Value {
    engine::Vector3 vector;
    engine::Quaternion rotation;
  };
  static const char* Name(Channel channel);
  static int Slot(Channel channel);
  static Value Read(const engine::Transform& transform, Channel channel);
  static void Write(engine::Transform& transform, Channel channel, const Value& value);

  void Immediate(Channel channel, const std::string& key);
  void Animate(Channel channel, const std::string& infoKey, const std::string& curveKey, float delay,
               float duration);
  engine::Routine Co(Channel channel, Value begin, Value end, engine::AnimationCurve curve, double due,
                     float duration);

  engine::Ref<engine::GameObject> _target;
  std::vector<engine::Ref<SimpleTransformInfo>> _infos;
  std::vector<CurveInfo> _curves;
  // _coChangePosition, _coChangeRotataion, _coChangeScale.
  std::array<engine::RoutineHandle, 3> _slots;
};

}  // namespace Velmorant::Util::SimpleTF

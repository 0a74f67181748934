/*
 * Moves one target toward named presets, either at once or along a curve in a routine. The public
 * calls funnel into Immediate or Animate with a channel, and Read, Write, Name and Slot turn that
 * channel into the matching transform property, log tag and routine slot. Both paths check target
 * and keys before they touch the slot, so a refused call leaves a running animation alone.
 * Position, rotation and scale have separate slots and can run side by side.
 */
#include "framework/Util/SimpleTF/SimpleTransformer.h"

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "framework/Util/RoutineSlot.h"

namespace Velmorant::Util::SimpleTF {

namespace {

engine::Log& Log() {
  return engine::Runtime::Current().GetLog();
}

}  // namespace

// Cleared references are passed over, so a later live entry with the same key can still be found.
SimpleTransformInfo* SimpleTransformer::GetInfo(const std::string& key) const {
  for (const auto& info : _infos) {
    if (info && info->Key == key) return info.Get();
  }
  return nullptr;
}

// The result points into _curves and is good until that list changes.
const CurveInfo* SimpleTransformer::GetCurve(const std::string& key) const {
  for (const CurveInfo& curve : _curves) {
    if (curve.Key == key) return &curve;
  }
  return nullptr;
}

const char* SimpleTransformer::Name(Channel channel) {
  switch (channel) {
    case Channel::Position:
      return "ChangePosition";
    case Channel::LocalPosition:
      return "ChangeLocalPosition";
    case Channel::Rotation:
      return "ChangeRotation";
    case Channel::LocalRotation:
      return "ChangeLocalRotation";
    case Channel::LocalScale:
      break;
  }
  return "ChangeLocalScale";
}

int SimpleTransformer::Slot(Channel channel) {
  switch (channel) {
    case Channel::Position:
    case Channel::LocalPosition:
      return 0;
    case Channel::Rotation:
    case Channel::LocalRotation:
      return 1;
    case Channel::LocalScale:
      break;
  }
  return 2;
}

// Fills the half of Value that the channel uses and leaves the other at its default; Write picks
// the same half.
SimpleTransformer::Value SimpleTransformer::Read(const engine::Transform& transform, Channel channel) {
  switch (channel) {
    case Channel::Position:
      return {transform.Position(), {}};
    case Channel::LocalPosition:
      return {transform.LocalPosition(), {}};
    case Channel::Rotation:
      return {{}, transform.Rotation()};
    case Channel::LocalRotation:
      return {{}, transform.LocalRotation()};
    case Channel::LocalScale:
      break;
  }
  return {transform.LocalScale(), {}};
}

void SimpleTransformer::Write(engine::Transform& transform, Channel channel, const Value& value) {
  switch (channel) {
    case Channel::Position:
      return transform.SetPosition(value.vector);
    case Channel::LocalPosition:
      return transform.SetLocalPosition(value.vector);
    case Channel::Rotation:
      return transform.SetRotation(value.rotation);
    case Channel::LocalRotation:
      return transform.SetLocalRotation(value.rotation);
    case Channel::LocalScale:
      break;
  }
  transform.SetLocalScale(value.vector);
}

void SimpleTransformer::Immediate(Channel channel, const std::string& key) {
  const std::string prefix = std::string("[SimpleTF.SimpleTransformer.") + Name(channel) + "Immediate] ";
  if (!_target) return Log().Error(prefix + "타겟이 지정되지 않았습니다.");
  SimpleTransformInfo* info = GetInfo(key);
  if (info == nullptr) return Log().Error(prefix + "해당 키의 정보를 찾을 수 없습니다. key: " + key);
  // The slot is freed before the write, since a routine left in it would overwrite the new value
  // on its next frame.
  RoutineSlot::Release(this, _slots[Slot(channel)]);
  Write(_target->GetTransform(), channel, Read(info->GetTransform(), channel));
}

void SimpleTransformer::Animate(Channel channel, const std::string& infoKey, const std::string& curveKey,
                                float delay, float duration) {
  const std::string prefix = std::string("[SimpleTF.SimpleTransformer.") + Name(channel) + "] ";
  if (!_target) return Log().Error(prefix + "타겟이 지정되지 않았습니다.");
  SimpleTransformInfo* info = GetInfo(infoKey);
  if (info == nullptr) return Log().Error(prefix + "해당 키의 정보를 찾을 수 없습니다. key: " + infoKey);
  const CurveInfo* curve = GetCurve(curveKey);
  if (curve == nullptr) return Log().Error(prefix + "해당 키의 커브를 찾을 수 없습니다. key: " + curveKey);
  // The delay becomes an absolute time: 0.5 s asked for at time 10 is due at 10.5. Without a
  // delay, -1 is passed, which Co takes as no wait.
  const double due = engine::Runtime::Current().GetTime().ScaledTimeExact() + delay;
  // Both ends are read now, before any delay, so what moves the target or the preset during the
  // wait does not change the path. Co takes its own copy of the curve, which later changes to
  // _curves cannot reach.
  RoutineSlot::Swap(*this, _slots[Slot(channel)],
                    Co(channel, Read(_target->GetTransform(), channel), Read(info->GetTransform(), channel),
                       curve->Curve, delay > 0 ? due : -1, duration));
}

engine::Routine SimpleTransformer::Co(Channel channel, Value begin, Value end, engine::AnimationCurve curve,
                                      double due, float duration) {
  engine::Time& time = engine::Runtime::Current().GetTime();
  if (due >= 0) {
    while (time.ScaledTimeExact() < due) co_await engine::WaitForNextFrame();
  }
  float elapsed = 0;
  while (elapsed < duration) {
    if (!_target) co_return;
    // Clamping cuts off curves that overshoot: a value of 1.2 counts as 1 and holds the target at
    // the end.
    const float t = engine::Mathf::Clamp01(curve.Evaluate(elapsed / duration));
    // Both halves are blended whatever the channel. With a straight curve, 0.5 s into 2 s gives t
    // = 0.25, so x going from 0 to 8 is written as 2.
    Value now{begin.vector + (end.vector - begin.vector) * t,
              engine::Quaternion::Lerp(begin.rotation, end.rotation, t)};
    Write(_target->GetTransform(), channel, now);
    co_await engine::WaitForNextFrame();
    elapsed += time.DeltaTime();
  }
  // The loop stops short of the full duration, so the exact end value is written here, whatever
  // the curve gives at 1.
  if (_target) Write(_target->GetTransform(), channel, end);
  _slots[Slot(channel)] = engine::RoutineHandle();
}

}  // namespace Velmorant::Util::SimpleTF

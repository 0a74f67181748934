/*
 * Animates any transform it is handed toward presets found by key, along a straight blend, a
 * Bezier path or a random shake. The preset and curve lists are indexed into maps on first use.
 * The starting calls check their arguments, then hand object references and a copy of the curve to
 * a routine, which tests those references again after its waits because objects may be destroyed
 * meanwhile. No record is kept of what runs on a target, so two routines on the same target both
 * write to it, and stopping one is up to the holder of the returned handle.
 */
#include "framework/Util/SimpleTF/SimpleTransformer2.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "framework/Util/MathUtil.h"

namespace Velmorant::Util::SimpleTF {

namespace {

using engine::Quaternion;
using engine::Vector3;

engine::Log& Log() {
  return engine::Runtime::Current().GetLog();
}

// Routines hold the object by Ref instead of a Transform pointer, because a Ref can be tested
// after a wait and a raw pointer would dangle once the object is gone.
engine::Ref<engine::GameObject> ObjectOf(engine::Transform& transform) {
  return engine::Ref<engine::GameObject>(transform.GetGameObject());
}

// The range is a full width centred on the point: an x range of 4 moves x by -2 to 2. A zero range
// leaves the point where it is.
Vector3 Shift(Vector3 point, Vector3 range) {
  engine::RandomStream& random = engine::Runtime::Current().Random();
  return {point.x + random.Range(-range.x / 2, range.x / 2),
          point.y + random.Range(-range.y / 2, range.y / 2),
          point.z + random.Range(-range.z / 2, range.z / 2)};
}

}  // namespace

// Runs once, on the first lookup or shake; while _initedSet stays true, later changes to the lists
// or to a preset's Key go unnoticed. When keys repeat, the last live entry wins, unlike
// SimpleTransformer, where the first one does.
void SimpleTransformer2::InitSet() {
  if (_initedSet) return;
  _initedSet = true;
  _infoSet.clear();
  for (const auto& info : _infos) {
    if (info) _infoSet.insert_or_assign(info->Key, info);
  }
  _curveSet.clear();
  for (const CurveInfo& curve : _curves) _curveSet.insert_or_assign(curve.Key, curve.Curve);
}

// An empty key finds nothing, even if a preset was indexed under one. The result must be tested
// for null before use.
SimpleTransformInfo* SimpleTransformer2::Find(const std::string& key) {
  InitSet();
  if (key.empty()) return nullptr;
  const auto found = _infoSet.find(key);
  return found == _infoSet.end() ? nullptr : found->second.Get();
}

engine::Transform* SimpleTransformer2::GetTransform(const std::string& key) {
  SimpleTransformInfo* info = Find(key);
  return info != nullptr ? &info->GetTransform() : nullptr;
}

// A missing preset reads as zero, which a caller cannot tell from a preset placed at the origin.
// GetRotation and GetScale answer the same way, and a zero scale applied to an object would
// collapse it.
Vector3 SimpleTransformer2::GetPosition(const std::string& key) {
  engine::Transform* transform = GetTransform(key);
  return transform != nullptr ? transform->Position() : Vector3::Zero();
}

Vector3 SimpleTransformer2::GetRotation(const std::string& key) {
  engine::Transform* transform = GetTransform(key);
  return transform != nullptr ? transform->EulerAngles() : Vector3::Zero();
}

Vector3 SimpleTransformer2::GetScale(const std::string& key) {
  engine::Transform* transform = GetTransform(key);
  return transform != nullptr ? transform->LocalScale() : Vector3::Zero();
}

// Points into the map's own entry; the routines are given a copy, so they do not depend on it
// staying there.
const engine::AnimationCurve* SimpleTransformer2::GetCurve(const std::string& key) {
  InitSet();
  if (key.empty()) return nullptr;
  const auto found = _curveSet.find(key);
  return found == _curveSet.end() ? nullptr : &found->second;
}

// The option is a bit mask, so several properties can be set in one call; with none of the three
// bits it writes nothing and logs nothing, unlike Change. A Change still running on the target is
// not stopped and writes over this on its next frame.
void SimpleTransformer2::ChangeImmediate(engine::Transform* target, int32_t option,
                                         const std::string& endKey) {
  if (target == nullptr) return Log().Error("[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
  if (endKey.empty()) return Log().Error("[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
  engine::Transform* end = GetTransform(endKey);
  if (end == nullptr) {
    return Log().Error("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: " +
                       endKey);
  }
  if (option & Position) target->SetPosition(end->Position());
  if (option & Rotation) target->SetRotation(end->Rotation());
  if (option & Scale) target->SetLocalScale(end->LocalScale());
}

// The callback runs on refusal too, so a caller that waits for it is not left hanging. It runs
// before the starting call returns, and the empty result is what tells a refusal from a started
// animation.
std::optional<engine::RoutineHandle> SimpleTransformer2::Refuse(const std::string& message,
                                                                const Callback& doneCallback) {
  Log().Error(message);
  if (doneCallback) doneCallback();
  return std::nullopt;
}

std::optional<engine::RoutineHandle> SimpleTransformer2::Change(engine::Transform* target, int32_t option,
                                                                float duration, const std::string& endKey,
                                                                const std::string& curveKey,
                                                                Callback doneCallback, bool isClamped) {
  const std::string prefix = "[SimpleTransformer2.Change] ";
  if (target == nullptr) return Refuse(prefix + "타겟을 찾을 수 없습니다.", doneCallback);
  if (endKey.empty()) return Refuse(prefix + "끝 정보의 키가 없습니다.", doneCallback);
  if (curveKey.empty()) return Refuse(prefix + "커브 정보의 키가 없습니다.", doneCallback);
  engine::Transform* end = GetTransform(endKey);
  if (end == nullptr) return Refuse(prefix + "끝 정보를 찾을 수 없습니다. key: " + endKey, doneCallback);
  const engine::AnimationCurve* curve = GetCurve(curveKey);
  if (curve == nullptr)
    return Refuse(prefix + "커브 정보를 찾을 수 없습니다. key: " + curveKey, doneCallback);
  // One known bit is enough; other bits are ignored.
  if ((option & (Position | Rotation | Scale)) == 0) {
    return Refuse(prefix + "해당 옵션을 실행할 수 없습니다. option: " + std::to_string(option), doneCallback);
  }
  // The target serves as its own begin. That works because CoChange reads the begin values once,
  // before its first write, so moving the target does not shift its starting point.
  return StartRoutine(CoChange(ObjectOf(*target), option, duration, ObjectOf(*target), ObjectOf(*end), *curve,
                               doneCallback, isClamped));
}

std::optional<engine::RoutineHandle> SimpleTransformer2::Change(engine::Transform* target, int32_t option,
                                                                float duration, const std::string& beginKey,
                                                                const std::string& endKey,
                                                                const std::string& curveKey,
                                                                Callback doneCallback, bool isClamped) {
  const std::string prefix = "[SimpleTransformer2.Change] ";
  if (target == nullptr) return Refuse(prefix + "타겟을 찾을 수 없습니다.", doneCallback);
  if (beginKey.empty()) return Refuse(prefix + "시작 정보의 키가 없습니다.", doneCallback);
  if (endKey.empty()) return Refuse(prefix + "끝 정보의 키가 없습니다.", doneCallback);
  if (curveKey.empty()) return Refuse(prefix + "커브 정보의 키가 없습니다.", doneCallback);
  engine::Transform* begin = GetTransform(beginKey);
  if (begin == nullptr)
    return Refuse(prefix + "시작 정보를 찾을 수 없습니다. key: " + beginKey, doneCallback);
  engine::Transform* end = GetTransform(endKey);
  if (end == nullptr) return Refuse(prefix + "끝 정보를 찾을 수 없습니다. key: " + endKey, doneCallback);
  const engine::AnimationCurve* curve = GetCurve(curveKey);
  if (curve == nullptr)
    return Refuse(prefix + "커브 정보를 찾을 수 없습니다. key: " + curveKey, doneCallback);
  if ((option & (Position | Rotation | Scale)) == 0) {
    return Refuse(prefix + "해당 옵션을 실행할 수 없습니다. option: " + std::to_string(option), doneCallback);
  }
  // With a begin preset, the target leaves its current place on the first write and starts from
  // where the curve puts it between the two presets.
  return StartRoutine(CoChange(ObjectOf(*target), option, duration, ObjectOf(*begin), ObjectOf(*end), *curve,
                               doneCallback, isClamped));
}

// Blends from a snapshot of the begin object to the end object as it stands on each frame, so a
// moving end is followed. If the target or the end object is destroyed on the way, the routine
// finishes without calling doneCallback. The begin object is needed just for the snapshot.
engine::Routine SimpleTransformer2::CoChange(engine::Ref<engine::GameObject> target, int32_t option,
                                             float duration, engine::Ref<engine::GameObject> begin,
                                             engine::Ref<engine::GameObject> end,
                                             engine::AnimationCurve curve, Callback doneCallback,
                                             bool isClamped) {
  if (!target || !begin) co_return;
  const Vector3 beginPosition = begin->GetTransform().Position();
  const Quaternion beginRotation = begin->GetTransform().Rotation();
  const Vector3 beginScale = begin->GetTransform().LocalScale();
  float elapsed = 0;
  while (elapsed < duration) {
    if (!target || !end) co_return;
    const float t = curve.Evaluate(elapsed / duration);
    // Unclamped, a curve may overshoot: a value of 1.2 on a move from 0 to 10 gives 12, while the
    // clamped form stops at 10.
    const float clamped = isClamped ? engine::Mathf::Clamp01(t) : t;
    engine::Transform& to = target->GetTransform();
    const engine::Transform& goal = end->GetTransform();
    if (option & Position) to.SetPosition(beginPosition + (goal.Position() - beginPosition) * clamped);
    if (option & Rotation) {
      // Rotation selects its clamping through the function it calls, so it is given the raw curve
      // value.
      to.SetRotation(isClamped ? Quaternion::Lerp(beginRotation, goal.Rotation(), t)
                               : Quaternion::LerpUnclamped(beginRotation, goal.Rotation(), t));
    }
    if (option & Scale) to.SetLocalScale(beginScale + (goal.LocalScale() - beginScale) * clamped);
    co_await engine::WaitForNextFrame();
    elapsed += engine::Runtime::Current().GetTime().DeltaTime();
  }
  if (!target || !end) co_return;
  engine::Transform& to = target->GetTransform();
  const engine::Transform& goal = end->GetTransform();
  // The target lands on the end's present values whatever the curve gives at 1, so even a curve
  // that returns to 0 finishes at the end. A duration of zero or less skips the loop and comes
  // straight here.
  if (option & Position) to.SetPosition(goal.Position());
  if (option & Rotation) to.SetRotation(goal.Rotation());
  if (option & Scale) to.SetLocalScale(goal.LocalScale());
  if (doneCallback) doneCallback();
}

std::optional<engine::RoutineHandle> SimpleTransformer2::ChangePositionBezier(
    engine::Transform* target, EUpdateOption updateOption, float duration, const std::string& middleKey,
    const std::string& endKey, const std::string& curveKey, Callback doneCallback) {
  // Zero ranges make Shift keep the preset points, so both public Bezier calls share one path.
  return StartBezier(target, updateOption, duration, middleKey, Vector3::Zero(), endKey, Vector3::Zero(),
                     curveKey, std::move(doneCallback));
}

std::optional<engine::RoutineHandle> SimpleTransformer2::ChangeRangePositionBezier(
    engine::Transform* target, EUpdateOption updateOption, float duration, const std::string& middleKey,
    Vector3 middleRange, const std::string& endKey, Vector3 endRange, const std::string& curveKey,
    Callback doneCallback) {
  return StartBezier(target, updateOption, duration, middleKey, middleRange, endKey, endRange, curveKey,
                     std::move(doneCallback));
}

std::optional<engine::RoutineHandle> SimpleTransformer2::StartBezier(
    engine::Transform* target, EUpdateOption updateOption, float duration, const std::string& middleKey,
    Vector3 middleRange, const std::string& endKey, Vector3 endRange, const std::string& curveKey,
    Callback doneCallback) {
  const std::string prefix = "[SimpleTransformer2.ChangeBezier] ";
  if (target == nullptr) return Refuse(prefix + "타겟을 찾을 수 없습니다.", doneCallback);
  if (middleKey.empty()) return Refuse(prefix + "중간 정보의 키가 없습니다.", doneCallback);
  if (endKey.empty()) return Refuse(prefix + "끝 정보의 키가 없습니다.", doneCallback);
  if (curveKey.empty()) return Refuse(prefix + "커브 정보의 키가 없습니다.", doneCallback);
  engine::Transform* middle = GetTransform(middleKey);
  if (middle == nullptr)
    return Refuse(prefix + "중간 정보를 찾을 수 없습니다. key: " + middleKey, doneCallback);
  engine::Transform* end = GetTransform(endKey);
  if (end == nullptr) return Refuse(prefix + "끝 정보를 찾을 수 없습니다. key: " + endKey, doneCallback);
  const engine::AnimationCurve* curve = GetCurve(curveKey);
  if (curve == nullptr)
    return Refuse(prefix + "커브 정보를 찾을 수 없습니다. key: " + curveKey, doneCallback);
  // The three points are fixed here and random shifts are drawn once per call, so unlike CoChange
  // the path does not follow presets that move later.
  const Vector3 start = Shift(target->Position(), Vector3::Zero());
  const Vector3 via = Shift(middle->Position(), middleRange);
  const Vector3 goal = Shift(end->Position(), endRange);
  return StartRoutine(
      CoBezier(ObjectOf(*target), updateOption, duration, start, via, goal, *curve, doneCallback));
}

engine::Routine SimpleTransformer2::CoBezier(engine::Ref<engine::GameObject> target,
                                             EUpdateOption updateOption, float duration, Vector3 start,
                                             Vector3 middle, Vector3 end, engine::AnimationCurve curve,
                                             Callback doneCallback) {
  float elapsed = 0;
  while (elapsed < duration) {
    if (!target) co_return;
    // The curve value is passed on without clamping here.
    target->GetTransform().SetPosition(LerpBezier(start, middle, end, curve.Evaluate(elapsed / duration)));
    // The time added must match the step waited for, or the move would run faster or slower than
    // asked. With a fixed step of 0.02 s, a 1 s move takes about 50 physics steps.
    if (updateOption == EUpdateOption::FixedUpdate) {
      co_await engine::WaitForPhysicsStep();
      elapsed += engine::Runtime::Current().GetTime().FixedDeltaTime();
    } else {
      co_await engine::WaitForNextFrame();
      elapsed += engine::Runtime::Current().GetTime().DeltaTime();
    }
  }
  if (!target) co_return;
  target->GetTransform().SetPosition(end);
  if (doneCallback) doneCallback();
}

void SimpleTransformer2::Shake(engine::Transform* target, float duration, int32_t shakingCount,
                               float maxRange, float rangeRatio, bool toSmall) {
  InitSet();
  // A zero count must stop here because CoShake divides by it. A negative count with a positive
  // duration passes, and ends at the segment test there.
  if (shakingCount == 0 || target == nullptr) return;
  // The handle is not returned, so the caller has no means here to stop the shake or learn when it
  // ends.
  StartRoutine(CoShake(ObjectOf(*target), duration, shakingCount, maxRange, rangeRatio, toSmall));
}

// Moves the target in straight legs between random points around its starting position, then back
// to that position. The offset shrinks by the ratio after each leg, or grows by it when toSmall is
// false.
engine::Routine SimpleTransformer2::CoShake(engine::Ref<engine::GameObject> target, float duration,
                                            int32_t shakingCount, float maxRange, float rangeRatio,
                                            bool toSmall) {
  const Vector3 origin = target->GetTransform().Position();
  // One extra leg leads home after the shakes, so the whole run lasts one segment longer than the
  // duration: 1 s with 4 shakes makes 5 legs of 0.25 s, 1.25 s in all.
  const float segment = duration / static_cast<float>(shakingCount);
  // Nothing to shake by: a growing shake needs a positive ratio, and a segment needs time.
  if (!(segment > 0) || (!toSmall && rangeRatio <= 0)) {
    // Written as !(segment > 0), the test also catches NaN.
    target->GetTransform().SetPosition(origin);
    co_return;
  }
  // A growing shake starts from the reduced range and divides its way up: 8 with ratio 0.5 and 3
  // shakes starts at 1, giving offsets of 1, 2 and 4. Shrinking with the same numbers gives 8, 4
  // and 2.
  float range = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
  engine::RandomStream& random = engine::Runtime::Current().Random();
  for (int32_t i = 0; i <= shakingCount; ++i) {
    // Each leg begins where the target really stands, because the previous one usually stopped a
    // little short of its end point.
    const Vector3 begin = target->GetTransform().Position();
    Vector3 end = origin;
    if (i < shakingCount) {
      // Turning the right vector about the up axis picks a point on a circle of radius range
      // around the origin, so the height does not change.
      end = origin +
            Quaternion::AngleAxis(random.Range(0.0f, 360.0f), Vector3::Up()) * Vector3::Right() * range;
    }
    float elapsed = 0;
    while (elapsed < segment) {
      const float f = engine::Mathf::Clamp01(elapsed / segment);
      target->GetTransform().SetPosition(begin + (end - begin) * f);
      co_await engine::WaitForNextFrame();
      // The test has to follow the wait directly, since the next write and the next leg use the
      // target without checking it.
      if (!target) co_return;
      elapsed += engine::Runtime::Current().GetTime().DeltaTime();
    }
    // Dividing is possible because a growing shake with a ratio of zero or less was turned away
    // above.
    range = toSmall ? range * rangeRatio : range / rangeRatio;
  }
  // The last leg also stops short, so the exact starting position is restored here.
  target->GetTransform().SetPosition(origin);
}

// Gives range times ratio to the power of count, the value that count divisions by ratio bring
// back to range. A count of zero or less returns the range unchanged.
float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int32_t count) {
  for (int32_t i = 0; i < count; ++i) range *= ratio;
  return range;
}

Vector3 SimpleTransformer2::LerpBezier(Vector3 start, Vector3 middle, Vector3 end, float delta) {
  return MathUtil::Calc_Bezier(start, middle, end, delta);
}

}  // namespace Velmorant::Util::SimpleTF

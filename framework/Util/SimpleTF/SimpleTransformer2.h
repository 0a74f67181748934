#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/world/animation/AnimationCurve.h"
#include "framework/Util/SimpleTF/SimpleTransformInfo.h"

namespace Velmorant::Util::SimpleTF {

// Moves, turns and scales any target between keyed presets along keyed curves, along a quadratic
// Bézier path through a middle preset, or shakes it sideways. Every animation is a routine on this
// component, so it ends with the transformer, and stops early when its target is destroyed. Keys
// compare as text; a later entry with the same key wins.
class SimpleTransformer2 : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  enum EOption : int32_t { Position = 1, Rotation = 2, Scale = 4 };
  enum class EUpdateOption : int32_t { Update = 0, FixedUpdate = 1 };

  void SetInfos(std::vector<engine::Ref<SimpleTransformInfo>> infos) { _infos = std::move(infos); }
  void SetCurves(std::vector<CurveInfo> curves) { _curves = std::move(curves); }

  // Lookups; a missing or empty key gives none, or the zero vector.
  engine::Transform* GetTransform(const std::string& key);
  engine::Vector3 GetPosition(const std::string& key);
  engine::Vector3 GetRotation(const std::string& key);
  engine::Vector3 GetScale(const std::string& key);
  const engine::AnimationCurve* GetCurve(const std::string& key);

  void ChangeImmediate(engine::Transform* target, int32_t option, const std::string& endKey);
  // From the target's own placement; doneCallback runs even after a refusal (then no handle).
  std::optional<engine::RoutineHandle> Change(engine::Transform* target, int32_t option, float duration,
                                              const std::string& endKey, const std::string& curveKey,
                                              Callback doneCallback = {}, bool isClamped = true);
  // From the begin preset's placement.
  std::optional<engine::RoutineHandle> Change(engine::Transform* target, int32_t option, float duration,
                                              const std::string& beginKey, const std::string& endKey,
                                              const std::string& curveKey, Callback doneCallback,
                                              bool isClamped);
  std::optional<engine::RoutineHandle> ChangePositionBezier(
      engine::Transform* target, EUpdateOption updateOption, float duration, const std::string& middleKey,
      const std::string& endKey, const std::string& curveKey, Callback doneCallback = {});
  std::optional<engine::RoutineHandle> ChangeRangePositionBezier(
      engine::Transform* target, EUpdateOption updateOption, float duration, const std::string& middleKey,
      engine::Vector3 middleRange, const std::string& endKey, engine::Vector3 endRange,
      const std::string& curveKey, Callback doneCallback = {});
  // shakingCount + 1 sideways segments about the start, then back at the start exactly. A
  // rangeRatio of 0 or less growing, or a segment time of 0, puts the target back at once.
  void Shake(engine::Transform* target, float duration, int32_t shakingCount, float maxRange,
             float rangeRatio, bool toSmall);

  static float CalcShakeToLargeRange(float range, float ratio, int32_t count);
  static engine::Vector3 LerpBezier(engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                                    float delta);

  // Builds the lookup tables once; later edits of the lists have no effect.
  void InitSet();

  template <class V>
  void VisitFields(V& v) {
    v("_infos", _infos);
    v("_curves", _curves);
  }

 protected:
  void Start() override { InitSet(); }

 private:
  SimpleTransformInfo* Find(const std::string& key);
  std::optional<engine::RoutineHandle> Refuse(const std::string& message, const Callback& doneCallback);
  std::optional<engine::RoutineHandle> StartBezier(engine::Transform* target, EUpdateOption updateOption,
                                                   float duration, const std::string& middleKey,
                                                   engine::Vector3 middleRange, const std::string& endKey,
                                                   engine::Vector3 endRange, const std::string& curveKey,
                                                   Callback doneCallback);
  engine::Routine CoChange(engine::Ref<engine::GameObject> target, int32_t option, float duration,
                           engine::Ref<engine::GameObject> begin, engine::Ref<engine::GameObject> end,
                           engine::AnimationCurve curve, Callback doneCallback, bool isClamped);
  engine::Routine CoBezier(engine::Ref<engine::GameObject> target, EUpdateOption updateOption, float duration,
                           engine::Vector3 start, engine::Vector3 middle, engine::Vector3 end,
                           engine::AnimationCurve curve, Callback doneCallback);
  engine::Routine CoShake(engine::Ref<engine::GameObject> target, float duration, int32_t shakingCount,
                          float maxRange, float rangeRatio, bool toSmall);

  std::vector<engine::Ref<SimpleTransformInfo>> _infos;
  std::vector<CurveInfo> _curves;
  bool _initedSet = false;
  std::map<std::string, engine::Ref<SimpleTransformInfo>> _infoSet;
  std::map<std::string, engine::AnimationCurve> _curveSet;
};

}  // namespace Velmorant::Util::SimpleTF

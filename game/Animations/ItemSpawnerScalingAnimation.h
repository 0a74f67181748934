#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "packages/tween/Sequence.h"

namespace Kestrolane {

class GoodsGenerator;

// Pulses the generator on its own object while it waits to be refilled: from the first goods taken
// the object swells to `_targetScale` and back without end; once the generator is full again it
// pulses one last time and stays still until goods are taken.
class ItemSpawnerScalingAnimation : public engine::Behaviour {
 public:
  void OnTaken();
  void OnFilled();
  // Only mark the pulse as running or stopped.
  void StartAnimation() { _isStoped = false; }
  void StopAnimation() { _isStoped = true; }
  bool IsStoped() const { return _isStoped; }

  // Editor fields. A negative speed reads as 0.
  engine::Vector3 _targetScale = engine::Vector3::One();
  // Seconds of each half of a pulse.
  float _scalingSpeed = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("_targetScale", _targetScale);
    v("_scalingSpeed", _scalingSpeed);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // One swell and shrink, linear.
  tween::Sequence Pulse();

  engine::Ref<GoodsGenerator> _goodsGenerator;
  tween::Sequence _tween;
  engine::Vector3 _startScale = engine::Vector3::One();
  bool _isStoped = true;
};

}  // namespace Kestrolane

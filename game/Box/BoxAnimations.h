#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "packages/tween/Tween.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Kestrolane {

class Box;

// The packing box's motion: it grows when made, closes when packed (its clip ends by calling
// Box::Close), drops into a cart pose or turns when it flies to a customer, and plays a small
// animation for each goods received.
class BoxAnimations : public engine::Behaviour {
 public:
  // Editor fields.
  engine::Vector3 _targetScale = engine::Vector3::One();
  engine::Vector3 _targetClientRotation;
  float _durationScalingAmimation = 0.0f;
  engine::Vector3 _posBoxInCart;
  engine::Vector3 _rotationBoxInCart;
  engine::Vector3 _scaleBoxInCart = engine::Vector3::One();
  engine::Ref<engine::Animator> _animBoxReceiveGoods;
  std::string _animFilling;
  engine::Ref<engine::GameObject> _objBoxFull;

  template <class V>
  void VisitFields(V& v) {
    v("_targetScale", _targetScale);
    v("_targetClientRotation", _targetClientRotation);
    v("_durationScalingAmimation", _durationScalingAmimation);
    v("_posBoxInCart", _posBoxInCart);
    v("_rotationBoxInCart", _rotationBoxInCart);
    v("_scaleBoxInCart", _scaleBoxInCart);
    v("_animBoxReceiveGoods", _animBoxReceiveGoods);
    v("_animFilling", _animFilling);
    v("_objBoxFull", _objBoxFull);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGoodsPacked();
  void OnMoved(float duration, bool inCart);
  void OnAddGoodsToBox();

  engine::Ref<Box> _box;
  engine::Ref<engine::Animator> _animator;
  tween::Tween _scaleTween;
  tween::Tween _rotateTween;
};

}  // namespace Kestrolane

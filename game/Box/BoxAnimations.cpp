/*
 * Turns the events of a box into tweens and animator calls on the same object. Awake grows the box
 * from nothing and reports the end through `IsBoxSpawn`; from then on the class reacts to packing,
 * moving and receiving goods. Awake has to find `_box` before OnEnable subscribes to it, and
 * OnDisable takes back the same subscriptions.
 */
#include "game/Box/BoxAnimations.h"

#include "engine/core/Transform.h"
#include "engine/world/animation/Animator.h"
#include "game/Box/Box.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

namespace {

constexpr float kCartJumpPower = 2.0f;

}  // namespace

void BoxAnimations::Awake() {
  _box = engine::Ref<Box>(GetComponent<Box>());
  _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
  GetTransform().SetLocalScale(engine::Vector3{});
  _scaleTween.Kill();
  // The flag is set on completion, not at the start, so whoever waits for it sees a box of full
  // size. The callback holds the box by Ref in case it is gone by then.
  _scaleTween =
      tween::Scale(GetTransform(), _targetScale, _durationScalingAmimation).OnComplete([box = _box] {
        if (Box* live = box.Get()) live->IsBoxSpawn = true;
      });
}

void BoxAnimations::OnEnable() {
  if (Box* box = _box.Get()) {
    box->GoodsPacked += engine::Action<>(this, &BoxAnimations::OnGoodsPacked);
    box->Moved += engine::Action<float, bool>(this, &BoxAnimations::OnMoved);
    box->AddGoodsToBox += engine::Action<>(this, &BoxAnimations::OnAddGoodsToBox);
  }
  if (engine::GameObject* full = _objBoxFull.Get()) full->SetActive(false);
}

void BoxAnimations::OnDisable() {
  _rotateTween.Kill();
  // The cart tweens started in OnMoved are not kept in a member, so they are stopped through their
  // target.
  tween::KillTarget(GetTransform());
  if (Box* box = _box.Get()) {
    box->GoodsPacked -= engine::Action<>(this, &BoxAnimations::OnGoodsPacked);
    box->Moved -= engine::Action<float, bool>(this, &BoxAnimations::OnMoved);
    box->AddGoodsToBox -= engine::Action<>(this, &BoxAnimations::OnAddGoodsToBox);
  }
}

void BoxAnimations::OnGoodsPacked() {
  if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Close");
  if (engine::GameObject* full = _objBoxFull.Get()) full->SetActive(true);
}

void BoxAnimations::OnMoved(float duration, bool inCart) {
  _rotateTween.Kill();
  engine::Transform& transform = GetTransform();
  if (inCart) {
    // The cart pose is in local space, so it is relative to the parent the box has at that time.
    tween::LocalJump(transform, _posBoxInCart, kCartJumpPower, 1, duration);
    tween::LocalRotate(transform, _rotationBoxInCart, duration);
    tween::Scale(transform, _scaleBoxInCart, duration);
    return;
  }
  _rotateTween = tween::Rotate(transform, _targetClientRotation, duration);
}

void BoxAnimations::OnAddGoodsToBox() {
  engine::Animator* animator = _animBoxReceiveGoods.Get();
  // Without an animator or a clip name the goods are still received, just without this animation.
  if (animator != nullptr && !_animFilling.empty()) animator->Play(_animFilling);
}

}  // namespace Kestrolane

/*
 * Poses goods by tweening their own transform when the goods report a move to the inventory or to
 * a shelf. Both handlers call StopPose first, so the tweens of one pose do not run against those
 * of the other, and then start tweens timed by the duration the event carries. The model swap is
 * immediate for the inventory and delayed for the shelf.
 */
#include "game/Animations/ItemAnimations.h"

#include "engine/core/Transform.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

void ItemAnimations::Awake() {
  _item = engine::Ref<Goods>(GetComponent<Goods>());
  _startScale = GetTransform().LocalScale();
  if (_targetShelfScale == engine::Vector3::Zero()) _targetShelfScale = engine::Vector3::One();
}

void ItemAnimations::OnEnable() {
  if (Goods* goods = _item.Get()) {
    goods->AddedToInventory += engine::Action<float>(this, &ItemAnimations::OnAddedToInventory);
    goods->AddedToShelf += engine::Action<float>(this, &ItemAnimations::OnAddedToShelf);
  }
}

void ItemAnimations::OnDisable() {
  if (Goods* goods = _item.Get()) {
    goods->AddedToInventory -= engine::Action<float>(this, &ItemAnimations::OnAddedToInventory);
    goods->AddedToShelf -= engine::Action<float>(this, &ItemAnimations::OnAddedToShelf);
  }
  StopPose();
}

void ItemAnimations::OnAddedToInventory(float duration) {
  StopPose();
  if (HasModels()) ShowShelfModel(false);
  engine::Transform& item = GetTransform();
  // The callback holds a Ref and looks it up when it runs, because the component may be gone by
  // then.
  const engine::Ref<ItemAnimations> self(this);
  _inventoryPose = tween::Sequence::Create();
  // The scale takes the first half and the rotation, inserted at 0, the whole time: with a
  // duration of 0.4 the scale is done at 0.2 and the rotation at 0.4.
  _inventoryPose.Append(tween::Scale(item, _targetInventoryScale, duration * 0.5f))
      .Insert(0.0f, tween::LocalRotate(item, _targetInventoryRotation, duration))
      .OnComplete([self] {
        if (ItemAnimations* animations = self.Get()) {
          animations->GetTransform().SetLocalEulerAngles(animations->_targetInventoryRotation);
          animations->GetTransform().SetLocalScale(animations->_targetInventoryScale);
        }
      });
}

void ItemAnimations::OnAddedToShelf(float duration) {
  StopPose();
  engine::Transform& item = GetTransform();
  _shelfRotation = tween::LocalRotate(item, _targetShelfRotation, duration);
  _shelfScale = tween::Scale(item, _targetShelfScale, duration);
  // Goods without both models only change their pose.
  if (!HasModels()) return;
  const engine::Ref<ItemAnimations> self(this);
  // A flight of 0.5 s brings the shelf model in after 0.6 s.
  _modelSwitch = tween::DelayedCall(duration + kModelSwitchAfterFlight, [self] {
                   if (ItemAnimations* animations = self.Get()) animations->ShowShelfModel(true);
                 }).SetId(tween::TweenId(GetGameObject()));
}

void ItemAnimations::ShowShelfModel(bool onShelf) {
  if (engine::GameObject* shelfModel = objInShelf.Get()) shelfModel->SetActive(onShelf);
  if (engine::GameObject* defaultModel = objDefault.Get()) defaultModel->SetActive(!onShelf);
}

void ItemAnimations::StopPose() {
  _inventoryPose.Kill();
  _shelfRotation.Kill();
  _shelfScale.Kill();
  _modelSwitch.Kill();
}

}  // namespace Kestrolane

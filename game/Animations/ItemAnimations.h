#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/Item/Goods.h"
#include "packages/tween/Sequence.h"
#include "packages/tween/Tween.h"

namespace Kestrolane {

// Turns goods to their carried or shelved pose. Carried, they scale and rotate to the inventory
// pose (ending on it exactly) and show their default model; shelved, they rotate and scale to the
// shelf pose and, 0.1 s after the flight, show the shelf model. Each event replaces the pose tweens
// of the one before; taken again (or disabled) before the shelf model shows, the goods never show it.
class ItemAnimations : public engine::Behaviour {
 public:
  static constexpr float kModelSwitchAfterFlight = 0.1f;

  void OnAddedToInventory(float duration);
  void OnAddedToShelf(float duration);

  // Editor fields (rotations in degrees). A zero shelf scale reads as (1, 1, 1).
  engine::Vector3 _targetShelfRotation;
  engine::Vector3 _targetShelfScale;
  engine::Vector3 _targetInventoryScale = engine::Vector3::One();
  engine::Vector3 _targetInventoryRotation;
  // The models shown on a shelf and otherwise; the switch needs both.
  engine::Ref<engine::GameObject> objInShelf;
  engine::Ref<engine::GameObject> objDefault;

  // The goods of the own object and its scale at creation.
  engine::Ref<Goods> _item;
  engine::Vector3 _startScale = engine::Vector3::One();

  template <class V>
  void VisitFields(V& v) {
    v("_targetShelfRotation", _targetShelfRotation);
    v("_targetShelfScale", _targetShelfScale);
    v("_targetInventoryScale", _targetInventoryScale);
    v("_targetInventoryRotation", _targetInventoryRotation);
    v("objInShelf", objInShelf);
    v("objDefault", objDefault);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool HasModels() const { return objInShelf && objDefault; }
  void ShowShelfModel(bool onShelf);
  // Stops the pose tweens where they stand and drops a pending model switch.
  void StopPose();

  tween::Sequence _inventoryPose;
  tween::Tween _shelfRotation;
  tween::Tween _shelfScale;
  tween::Tween _modelSwitch;
};

}  // namespace Kestrolane

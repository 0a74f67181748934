/*
 * Swaps a cup's empty look for its full one when the goods on the same object report completion.
 */
#include "game/Item/FrosterCup.h"

#include "game/Item/Goods.h"

namespace Kestrolane {

void FrosterCup::Start() {
  _goods = GetComponent<Goods>();
  if (_goods) _goods->GoodsComplete += {engine::Ref<FrosterCup>(this), &FrosterCup::OnGoodsComplete};
}

void FrosterCup::OnDisable() {
  if (_goods) _goods->GoodsComplete -= {engine::Ref<FrosterCup>(this), &FrosterCup::OnGoodsComplete};
}

void FrosterCup::OnGoodsComplete() {
  for (const engine::Ref<engine::GameObject>& object : _objectHide) {
    if (object) object->SetActive(false);
  }
  // Showing comes after hiding, so an object in both lists ends up visible.
  for (const engine::Ref<engine::GameObject>& object : showObjectComplete) {
    if (object) object->SetActive(true);
  }
}

}  // namespace Kestrolane

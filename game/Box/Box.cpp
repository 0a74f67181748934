/*
 * Sets goods into the cells of a box and flies the box to a target. TryAddGoods works out the
 * cell, starts the flight through Move and only then appends to `_goods`. Delayed callbacks finish
 * the job after the flight time: one raises AddGoodsToBox, the other shrinks goods beyond the
 * visible limit to nothing.
 */
#include "game/Box/Box.h"

#include <algorithm>

#include "engine/core/CancellationSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/Client/Client.h"
#include "game/Interaction/MoneyPile.h"
#include "game/Item/Goods.h"
#include "packages/tween/Tweens.h"

namespace Kestrolane {

engine::Transform& Box::GoodsParent() {
  engine::GameObject* holder = _goodsHolder.Get();
  return holder != nullptr ? holder->GetTransform() : GetTransform();
}

bool Box::TryAddGoods(Goods* goods) {
  if (goods == nullptr) return false;
  // Must come before the append: `_goods.size()` is then the new goods' own index, 0 for the
  // first, and `_goods.back()` is its predecessor. Capacity is not tested here, so a caller that
  // cares has to ask IsFull first.
  SetGoodsPosition(goods);
  _goods.emplace_back(goods);
  return true;
}

bool Box::IsFull() {
  return MoneyPile::IsFull(_options, static_cast<int64_t>(_goods.size()));
}

void Box::SetGoodsPosition(Goods* goods) {
  goods->GetTransform().SetParent(&GoodsParent(), true);
  const engine::Transform* startPoint = _options.StartItemPoint();
  const engine::Vector3 start = startPoint != nullptr ? startPoint->LocalPosition() : engine::Vector3{};
  const Goods* last = _goods.empty() ? nullptr : _goods.back().Get();
  const engine::Vector3 top = last != nullptr ? last->TargetLocalPosition() : start;
  const engine::Vector3 cell =
      MoneyPile::NextPosition(_options, static_cast<int64_t>(_goods.size()), top, start);
  goods->SetTargetLocalPosition(cell);
  Move(goods, cell);
  // Nothing here cancels the source; the Ref is what keeps the callback from touching a box that
  // is gone.
  const engine::CancellationSource source;
  engine::Runtime::Current().DelayRealtime(_mover.Duration(), source.Token(),
                                           [box = engine::Ref<Box>(this)](bool /*cancelled*/) {
                                             if (Box* live = box.Get()) live->AddGoodsToBox.Raise();
                                           });
}

void Box::Move(Goods* goods, engine::Vector3 targetPosition) {
  _mover.MoveScaleInLocalPosition(goods, targetPosition);
  // Counted before the append: the fourth goods sees a size of 3 and stays visible, the fifth sees
  // 4 and vanishes after its flight.
  if (_goods.size() < kVisibleGoods) return;
  const engine::CancellationSource source;
  engine::Runtime::Current().DelayRealtime(_mover.Duration(), source.Token(),
                                           [hidden = engine::Ref<Goods>(goods)](bool /*cancelled*/) {
                                             if (Goods* live = hidden.Get()) {
                                               // A tween still running on the goods could write its
                                               // scale again, so it is ended before the scale is
                                               // set to zero.
                                               tween::KillTarget(live->GetTransform(), true);
                                               live->GetTransform().SetLocalScale(engine::Vector3{});
                                             }
                                           });
}

void Box::MoveBox(engine::Vector3 targetPosition, const Client* client) {
  // Ends an earlier flight first, so that two tweens do not pull the box to different places.
  _moveTween.Kill();
  _moveTween = tween::Move(GetTransform(), targetPosition, _moveToClientDuration);
  Moved.Raise(_mover.Duration(), client != nullptr && client->isHaveCart);
}

}  // namespace Kestrolane

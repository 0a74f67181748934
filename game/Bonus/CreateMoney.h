#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/Component/ItemHolderOptions.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Item/GoodsHolder.h"

namespace Kestrolane {

class Money;
class Player;

// A bill pile that pays `_moneyValue` once: built at start (one bill per 3 of the value), collected
// when the player steps on it, then switched off. It is not saved, so a scene start builds it again.
class CreateMoney : public GoodsHolder, public IInteractionArea {
 public:
  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }
  bool TryAddGoods(Goods*) override { return false; }
  bool IsFull() override;
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}

  // The place of the next bill on the pile (the pile rule from the start point).
  engine::Vector3 GetMoneyPosition() const;
  // Lays price / 3 bills from the pool named after the bill template.
  void MoveMoney(int32_t price);
  const std::vector<engine::Ref<Money>>& Monies() const { return _monies; }
  bool IsCollecting() const { return _serveJob.IsRunning(); }

  // Editor fields.
  ItemHolderOptions _moneyPositionOptions;
  std::shared_ptr<const engine::Template> _moneyPrefab;
  int32_t _moneyValue = 0;

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
    v("_moneyPositionOptions", _moneyPositionOptions);
    v("_moneyPrefab", _moneyPrefab);
    v("_moneyValue", _moneyValue);
  }

 protected:
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Transform& StartPoint();
  engine::Routine Serve(engine::Ref<Player> player);

  engine::Event<> _entered;
  engine::Event<> _exited;
  std::vector<engine::Ref<Money>> _monies;
  engine::RoutineHandle _serveJob;
};

}  // namespace Kestrolane

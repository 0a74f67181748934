/*
 * Declares a station that reacts to a Player in its trigger and answers its goods, target and
 * shelf interfaces with fixed, empty results. Code that handles it through those interfaces finds
 * no goods accepted, no icon and no points to send anyone to.
 */
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/Interaction/IInteractionArea.h"
#include "game/Interaction/IShelf.h"
#include "game/Item/GoodsHolder.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

// The staff room: a station bought like any other that holds nothing; the player walking in opens
// the staff-hiring panel and walking out closes it.
class RoomHR : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  bool TryAddGoods(Goods*) override { return false; }
  // Not full, yet TryAddGoods still refuses: callers must go by the result of the add, not by
  // this.
  bool IsFull() override { return false; }
  void SetGoodsPosition(Goods*) override {}
  void Move(Goods*, engine::Vector3) override {}

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _noClients;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override { return _noStaff; }
  bool IsCheckPositionAvailable(Goods*) override { return false; }

  template <class V>
  void VisitFields(V& v) {
    GoodsHolder::VisitFields(v);
  }

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Event<> _entered;
  engine::Event<> _exited;
  // Kept as members because the accessors return references, which need an object that outlives
  // the call.
  std::vector<engine::Ref<ClientTargetPoint>> _noClients;
  std::vector<engine::Ref<StaffTargetPoint>> _noStaff;
};

}  // namespace Kestrolane

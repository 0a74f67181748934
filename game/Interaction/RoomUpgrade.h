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

// The upgrade room: the player walking in opens the upgrade panel and walking out closes it. It is
// a station only so that a zone can reveal it; nothing may use it as a holder, target or shelf, and
// each of those members throws NotImplementedError to mark such wiring as a fault.
class RoomUpgrade : public GoodsHolder, public IInteractionArea, public ITarget, public IShelf {
 public:
  bool TryAddGoods(Goods*) override;
  bool IsFull() override;
  void SetGoodsPosition(Goods*) override;
  void Move(Goods*, engine::Vector3) override;

  engine::Event<>& Entered() override { return _entered; }
  engine::Event<>& Exited() override { return _exited; }

  engine::ui::Sprite Icon() const override;
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override;
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override;
  bool IsCheckPositionAvailable(Goods*) override;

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
};

}  // namespace Kestrolane

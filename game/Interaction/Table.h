#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Goods;

// A table or a chair where a paid customer eats its food. Its customer points are the seats.
class Table : public engine::Behaviour, public ITarget {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffPoints;
  }

  // The table takes a customer: no garbage on it and at least one empty seat.
  bool IsAvailable() const;

  // Editor field: customers sit on a chair here.
  bool isChair = false;

  template <class V>
  void VisitFields(V& v) {
    v("_clientWaitPoints", _clientWaitPoints);
    v("_staffPoints", _staffPoints);
    v("isChair", isChair);
  }

 protected:
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  std::vector<engine::Ref<StaffTargetPoint>> _staffPoints;
  // Garbage on the table; the table is dirty while it is not empty.
  std::vector<engine::Ref<Goods>> _listGarbage;
};

}  // namespace Kestrolane

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Goods;

// The cart stand. Point 0 of its customer points is where a customer takes its cart; the rest is
// the line.
class ParkCart : public engine::Behaviour, public ITarget {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _noStaffPoints;
  }

  // At least one customer point is empty.
  bool IsAvailable() const;
  // The carts on the stand.
  int32_t Count() const { return static_cast<int32_t>(_goods.size()); }

  // The stand has been filled.
  bool IsInit = false;

  template <class V>
  void VisitFields(V& v) {
    v("_clientWaitPoints", _clientWaitPoints);
  }

 protected:
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  // The carts on the stand, top last added.
  std::vector<engine::Ref<Goods>> _goods;

 private:
  std::vector<engine::Ref<StaffTargetPoint>> _noStaffPoints;
};

}  // namespace Kestrolane

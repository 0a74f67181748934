#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

// The cash desk. Its customer points are its line: point 0 (the payment point) is where the
// customer is served, the others are the waiting places in order.
class Cashier : public engine::Behaviour, public ITarget {
 public:
  engine::ui::Sprite Icon() const override { return _icon; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  // A desk has no staff points; nothing asks it for them.
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override;

  // Any point of the line is empty.
  bool IsAvailable() const;
  // The empty points of the line.
  int32_t CountPointEmpty() const;

  template <class V>
  void VisitFields(V& v) {
    v("_icon", _icon);
    v("_paymentPoint", _paymentPoint);
    v("_clientWaitPoints", _clientWaitPoints);
  }

 protected:
  engine::ui::Sprite _icon;
  engine::Ref<ClientTargetPoint> _paymentPoint;
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
};

}  // namespace Kestrolane

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

// An idle spot where shelf fillers wait between jobs.
class StaffWaitPoint : public engine::Behaviour, public ITarget {
 public:
  // A wait point has no icon.
  engine::ui::Sprite Icon() const override;
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return clientTargetPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffTargetPoints;
  }

  // Editor fields.
  std::vector<engine::Ref<ClientTargetPoint>> clientTargetPoints;
  std::vector<engine::Ref<StaffTargetPoint>> _staffTargetPoints;

  template <class V>
  void VisitFields(V& v) {
    v("clientTargetPoints", clientTargetPoints);
    v("_staffTargetPoints", _staffTargetPoints);
  }
};

}  // namespace Kestrolane

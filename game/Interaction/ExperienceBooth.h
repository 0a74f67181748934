#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Goods;

// The rest booth. Its customer points are the seats; how customers sit here is editor data.
class ExperienceBooth : public engine::Behaviour, public ITarget {
 public:
  engine::ui::Sprite Icon() const override { return {}; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffTargetPoints;
  }

  // No garbage lies on the booth and at least one seat is empty.
  bool IsAvailable() const;
  // Garbage lies on the booth.
  bool CheckDirty() const { return !_listGarbage.empty(); }

  // Editor fields.
  bool isSitAtSofa = false;
  bool isSitAtTable = false;

  template <class V>
  void VisitFields(V& v) {
    v("_clientWaitPoints", _clientWaitPoints);
    v("_staffTargetPoints", _staffTargetPoints);
    v("isSitAtSofa", isSitAtSofa);
    v("isSitAtTable", isSitAtTable);
  }

 protected:
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  std::vector<engine::Ref<StaffTargetPoint>> _staffTargetPoints;
  std::vector<engine::Ref<Goods>> _listGarbage;
};

}  // namespace Kestrolane

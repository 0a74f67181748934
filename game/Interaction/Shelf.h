#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/Item/Item.h"
#include "game/TargetPoints/ITarget.h"

namespace Kestrolane {

class Goods;

// The station where goods of one family are displayed and where customers take what they want.
// Its customer points are where customers stand while served; on a drink-machine counter
// (isFroster) point 0 is the service point and the others are its line.
class Shelf : public engine::Behaviour, public ITarget {
 public:
  engine::ui::Sprite Icon() const override { return _icon; }
  const std::vector<engine::Ref<ClientTargetPoint>>& ClientTargetPoints() const override {
    return _clientWaitPoints;
  }
  const std::vector<engine::Ref<StaffTargetPoint>>& StaffTargetPoints() const override {
    return _staffTargetPoints;
  }

  // At least one customer point is empty.
  bool IsAvailable() const;
  // The goods on display.
  int32_t GoodsCount() const { return static_cast<int32_t>(_goods.size()); }
  bool IsEmpty() const { return _goods.empty(); }
  // The goods template that customers' shopping lists are keyed by.
  const std::shared_ptr<const engine::Template>& Prefab() const { return _prefab; }

  // Editor fields.
  Item::ShelfType ShelfType = Item::ShelfType::None;
  bool isFroster = false;

  template <class V>
  void VisitFields(V& v) {
    v("_clientWaitPoints", _clientWaitPoints);
    v("_prefab", _prefab);
    v("_icon", _icon);
    v("_staffTargetPoints", _staffTargetPoints);
    v("ShelfType", ShelfType);
    v("isFroster", isFroster);
  }

 protected:
  std::vector<engine::Ref<ClientTargetPoint>> _clientWaitPoints;
  std::shared_ptr<const engine::Template> _prefab;
  engine::ui::Sprite _icon;
  std::vector<engine::Ref<StaffTargetPoint>> _staffTargetPoints;
  // The goods on the shelf, last placed on top.
  std::vector<engine::Ref<Goods>> _goods;
};

}  // namespace Kestrolane

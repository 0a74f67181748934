#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Item/Item.h"

namespace Kestrolane {

// One row of an order display: the kind's icon, "collected/quantity", an optional fill and check.
class GoodRequest : public engine::Behaviour {
 public:
  void SetQuanityRequest(Item::ShelfType shelfType, int32_t collected, int32_t quantity);

  // Editor fields.
  engine::Ref<engine::ui::Image> iconGood;
  engine::Ref<engine::ui::Text> txtQuanityRequest;
  engine::Ref<engine::ui::Image> imageFill;
  engine::Ref<engine::GameObject> check;

  template <class V>
  void VisitFields(V& v) {
    v("iconGood", iconGood);
    v("txtQuanityRequest", txtQuanityRequest);
    v("imageFill", imageFill);
    v("check", check);
  }
};

}  // namespace Kestrolane

#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// A money or price label: the amount as plain decimal text. Without its text it disables itself.
class AmountView : public engine::Behaviour {
 public:
  void SetAmount(int32_t amount);

  engine::Ref<engine::ui::Text> _text;

  template <class V>
  void VisitFields(V& v) {
    v("_text", _text);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Kestrolane

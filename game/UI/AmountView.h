#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrolane {

// A money or price label: the amount as plain decimal text. Without its text it disables itself.
class AmountView : public engine::Behaviour {
 public:
  void SetAmount(int32_t amount);
  // Short money text: below 1000 the plain number; else the value over 1000, 1,000,000 or
  // 1,000,000,000 as a single-precision quotient with one decimal and "K", "M" or "B".
  static std::string FormatMoney(int32_t value);

  engine::Ref<engine::ui::Text> _text;

  template <class V>
  void VisitFields(V& v) {
    v("_text", _text);
  }

 protected:
  void OnEnable() override;
};

}  // namespace Kestrolane

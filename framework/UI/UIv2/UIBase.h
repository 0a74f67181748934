#pragma once

#include "engine/core/Behaviour.h"
#include "framework/UI/UIv2/IAssignable.h"
#include "framework/UI/UIv2/IClickEventable.h"

namespace Velmorant::UIv2 {

// The newer base of interface components, with empty event handlers.
class UIBase : public engine::Behaviour, public IAssignable, public IClickEventable {
 public:
  void OnButtonEvent(engine::ui::Button* /*button*/) override {}
  void OnToggleEvent(engine::ui::Toggle* /*toggle*/) override {}

  template <class V>
  void VisitFields(V& /*v*/) {}
};

}  // namespace Velmorant::UIv2

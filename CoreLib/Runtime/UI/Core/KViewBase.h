#pragma once

#include "CoreLib/Runtime/UI/Core/IKViewInit.h"
#include "CoreLib/Runtime/UI/Core/IKViewTransition.h"
#include "engine/core/Behaviour.h"

namespace vn::corelib {

// The base of view components: keeps its context and leaves the hooks empty for views to override.
class KViewBase : public engine::Behaviour, public IKViewInit, public IKViewTransition {
 public:
  void Init(KViewContext* context) override { _context = context; }
  void OnBeforeShow() override {}
  void OnAfterShow() override {}
  void OnBeforeHide() override {}
  void OnAfterHide() override {}

  template <class V>
  void VisitFields(V& /*visitor*/) {}

 protected:
  KViewContext* _context = nullptr;  // owned by the view stack, which outlives the view
};

}  // namespace vn::corelib

/*
 * Passes a click on to a view stack, either the default one or one found by id.
 */
#include "CoreLib/Runtime/UI/Core/KViewButton.h"

#include "CoreLib/Runtime/Core/KUtils.h"
#include "engine/core/Runtime.h"

namespace vn::corelib {

void KViewButton::OnClick() {
  KUtils::PlaySFX("click");
  if (kViewId.empty()) {
    KView::Goto(viewId, {}, layerId);
    return;
  }
  // Looked up on each click, so a stack that registers after this button was made is still found.
  _kView = KView::GetKViewById(kViewId);
  if (KView* view = _kView.Get()) {
    view->ShowView(viewId, {}, layerId);
  } else {
    engine::Runtime::Current().GetLog().Warning("KView not found: " + kViewId);
  }
}

void KViewButton::FindKView() {
  KView* nearest = GetComponentInParent<KView>(true);
  if (nearest != nullptr && !nearest->useAsDefault) kViewId = nearest->kViewId;
}

}  // namespace vn::corelib

#pragma once

#include <string>

#include "CoreLib/Runtime/UI/Core/KView.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vn::corelib {

// Opens a view when its button is clicked: on the view stack registered as `kViewId`, or on the
// default one when that is empty. An id under which nothing is registered logs "KView not found: ".
class KViewButton : public engine::Behaviour {
 public:
  std::string kViewId;
  std::string viewId;
  std::string layerId = KView::MAIN_LAYER;

  void OnClick();
  // Takes `kViewId` from the nearest view stack up the hierarchy, unless it is the default one.
  void FindKView();

  template <class V>
  void VisitFields(V& v) {
    v("kViewId", kViewId);
    v("viewId", viewId);
    v("layerId", layerId);
  }

 private:
  engine::Ref<KView> _kView;
};

}  // namespace vn::corelib

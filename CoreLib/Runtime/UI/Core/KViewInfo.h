#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/Template.h"

namespace vn::corelib {

// One view of a view stack: its id, its template and the layer it opens on by default.
struct KViewInfo {
  std::string viewId;
  std::shared_ptr<const engine::Template> prefab;
  int32_t layerIndex = 0;
  int32_t index = 0;  // its position in the view list, set on creation

  template <class V>
  void VisitFields(V& v) {
    v("viewId", viewId);
    v("prefab", prefab);
    v("layerIndex", layerIndex);
  }
};

}  // namespace vn::corelib

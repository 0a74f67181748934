#pragma once

#include <string>
#include <vector>

namespace vn::corelib {

// A name for a setting of several layers: one entry per layer in layer order, a view id to show,
// "-" to leave the layer as it is, or empty to hide every view of the layer.
struct KViewAlias {
  std::string alias;
  std::vector<std::string> layerViewIds;

  template <class V>
  void VisitFields(V& v) {
    v("alias", alias);
    v("layerViewIds", layerViewIds);
  }
};

}  // namespace vn::corelib

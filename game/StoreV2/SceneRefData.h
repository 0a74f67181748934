#pragma once

#include <string>

namespace Kestrolane {

// One store scene as a data asset: the path of its scene file.
struct SceneRefData {
  std::string m_ScenePath;

  template <class V>
  void VisitFields(V& v) {
    v("m_ScenePath", m_ScenePath);
  }
};

}  // namespace Kestrolane

#pragma once

#include <string>

namespace engine {

// A sound asset: the headless engine keeps only its name and length.
struct AudioClip {
  std::string name;
  float length = 0.0f;  // seconds

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("length", length);
  }
};

}  // namespace engine

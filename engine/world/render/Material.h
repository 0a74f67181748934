#pragma once

#include <string>

#include "engine/ui/Color.h"

namespace engine {

// A surface's look, as far as the headless engine keeps it: a name and a colour. A content file
// <path>.json holds {"name": ..., "color": {"r": ..., "g": ..., "b": ..., "a": ...}}; a loaded
// material is shared and read-only, so code that changes a colour works on its own copy.
struct Material {
  std::string name;
  ui::Color color = ui::Color::White();

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("color", color);
  }
};

}  // namespace engine

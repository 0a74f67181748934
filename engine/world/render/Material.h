#pragma once

#include <memory>
#include <string>

#include "engine/ui/Color.h"

namespace engine {

class Texture2D;

// A surface's look, as far as the headless engine keeps it: a name, a colour and a main texture
// (set at run time only). A content file
// <path>.json holds {"name": ..., "color": {"r": ..., "g": ..., "b": ..., "a": ...}}; a loaded
// material is shared and read-only, so code that changes a colour works on its own copy.
struct Material {
  std::string name;
  ui::Color color = ui::Color::White();
  std::shared_ptr<const Texture2D> mainTexture;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("color", color);
  }
};

}  // namespace engine

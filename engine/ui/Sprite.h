#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine::ui {

// A picture an image shows: its asset name and its size in pixels. An empty name is no sprite.
struct Sprite {
  std::string name;
  Vector2 size;

  template <class V>
  void VisitFields(V& v) {
    v("name", name);
    v("size", size);
  }

  bool IsSet() const { return !name.empty(); }
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace engine::ui

#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Color32.h"

namespace engine::ui {

// One vertex of a canvas mesh: position in the graphic's own space (the pivot at the origin),
// byte colour and texture coordinate.
struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;

  friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

}  // namespace engine::ui

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector4.h"

namespace engine::ui {

// Clips the graphics below it to its rectangle, shrunk by the padding (left, bottom, right, top).
class RectMask2D : public Behaviour {
 public:
  Vector4 Padding() const { return _padding; }
  void SetPadding(Vector4 padding) { _padding = padding; }

  template <class V>
  void VisitFields(V& v) {
    v("padding", _padding);
  }

 private:
  Vector4 _padding;
};

}  // namespace engine::ui

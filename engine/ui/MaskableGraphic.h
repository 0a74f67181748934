#pragma once

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A graphic that rect masks above it clip (see RectMask2D); clearing the flag draws it unclipped.
class MaskableGraphic : public Graphic {
 public:
  bool Maskable() const { return _maskable; }
  void SetMaskable(bool maskable) {
    if (maskable == _maskable) return;
    _maskable = maskable;
    SetMaterialDirty();
  }

  template <class V>
  void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("maskable", _maskable);
  }

 private:
  bool _maskable = true;
};

}  // namespace engine::ui

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/GridLayoutSettings.h"

namespace engine::ui {

// Lays out the active children that have rect transforms in one row, in child order, left to right
// from the padding's left edge and `spacing` apart, their tops on the padding's top edge. Children
// keep their sizes and pivots; their anchors go to the upper-left corner (0, 1). It lays out when
// enabled, after each frame's updates, and when asked (Rebuild, LayoutRebuilder).
class HorizontalLayoutGroup : public Behaviour {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  RectOffset Padding() const { return _padding; }
  void SetPadding(RectOffset padding) { _padding = padding; }

  // Lays the children out now.
  void Rebuild();
  // The row's width: the padding, the children's widths and the spacing between them.
  float PreferredWidth() const;

  template <class V>
  void VisitFields(V& v) {
    v("spacing", _spacing);
  }

 protected:
  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

 private:
  float _spacing = 0.0f;
  RectOffset _padding;
};

}  // namespace engine::ui

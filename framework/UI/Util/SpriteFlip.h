#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Velmorant::UI::Util {

// Mirrors the graphic on its object horizontally and/or vertically, and can lay it on its side (a
// turn of 90 degrees stretched back into the rectangle), keeping it inside its rectangle. A mirror
// on one axis also reverses the triangle index list, so the triangles keep facing the viewer.
class SpriteFlip : public engine::ui::BaseMeshEffect {
 public:
  static const engine::Vector2 Center;
  static const engine::Quaternion RotZ90;

  bool IsLay() const { return isLay; }
  void SetIsLay(bool value);
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool value);
  bool Vertical() const { return vertical; }
  void SetVertical(bool value);

  void Set(bool horizontal, bool vertical);
  void Set(bool horizontal, bool vertical, bool isLay);

  void ModifyMesh(engine::ui::VertexHelper& vh) override;

  template <class V>
  void VisitFields(V& v) {
    v("isLay", isLay);
    v("horizontal", horizontal);
    v("vertical", vertical);
  }

 private:
  bool isLay = false;
  bool horizontal = false;
  bool vertical = false;
};

}  // namespace Velmorant::UI::Util

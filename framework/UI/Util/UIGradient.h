#pragma once

#include <array>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Color.h"

namespace Velmorant::UI::Util {

// Tints the graphic on its object with a two-colour gradient at any angle: `color1` at gradient
// value 1, `color2` at 0, the value running along the angle's direction across the rectangle and
// shifted by the pivot. Angle 0 runs from the bottom (color2) to the top (color1), angle 90 from left
// to right. On text every character gets the whole gradient.
class UIGradient : public engine::ui::BaseMeshEffect {
 public:
  // A 2 × 3 matrix whose product with v is (m00·v.x − m01·v.y + m02, m10·v.x + m11·v.y + m12): the
  // first row carries a minus.
  struct Matrix2x3 {
    float m00 = 0, m01 = 0, m02 = 0, m10 = 0, m11 = 0, m12 = 0;

    engine::Vector2 operator*(engine::Vector2 v) const {
      return {m00 * v.x - m01 * v.y + m02, m10 * v.x + m11 * v.y + m12};
    }
  };

  // The corners of a character quad in its vertex order, as points of the unit square.
  static const std::array<engine::Vector2, 4> VerticePositions;
  static const engine::Rect RectNormal;

  engine::ui::Color Color1() const { return color1; }
  void SetColor1(engine::ui::Color value);
  engine::ui::Color Color2() const { return color2; }
  void SetColor2(engine::ui::Color value);
  float Angle() const { return angle; }
  // Stored modulo 360, the sign kept (450 is 90, −30 stays −30).
  void SetAngle(float value);
  float Pivot() const { return pivot; }
  void SetPivot(float value);

  void Set(float angle);
  void Set(const engine::ui::Color& color1, const engine::ui::Color& color2);
  void Set(const engine::ui::Color& color1, const engine::ui::Color& color2, float angle);

  // (cos, sin) of the angle in degrees.
  static engine::Vector2 RotationDir(float angle);
  // The direction with x scaled by height ÷ width, normalised; (0, 0) when that is no longer than
  // 0.00001.
  static engine::Vector2 CompensateAspectRatio(const engine::Rect& rect, engine::Vector2 dir);
  // The matrix whose second row, applied to a point of `rect`, gives the gradient value along `dir`.
  static Matrix2x3 LocalPositionMatrix(const engine::Rect& rect, engine::Vector2 dir);

  void ModifyMesh(engine::ui::VertexHelper& vh) override;

  template <class V>
  void VisitFields(V& v) {
    v("color1", color1);
    v("color2", color2);
    v("angle", angle);
    v("pivot", pivot);
  }

 private:
  engine::ui::Color color1 = engine::ui::Color::White();
  engine::ui::Color color2 = engine::ui::Color::White();
  float angle = 0.0f;
  float pivot = 0.0f;
};

}  // namespace Velmorant::UI::Util

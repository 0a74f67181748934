/*
 * Multiplies the vertex colours by a blend of two colours. ModifyMesh turns the angle into a
 * direction, corrects it for the rectangle's aspect, and builds a matrix that maps a position to a
 * gradient value; the pivot is then added and the sum clamped. Text skips the rectangle and works
 * on the unit square instead. The setters store values and mark the graphic dirty.
 */
#include "framework/UI/Util/UIGradient.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Velmorant::UI::Util {

using engine::Rect;
using engine::Vector2;
using engine::ui::Color;

const std::array<Vector2, 4> UIGradient::VerticePositions{
    {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}};
const Rect UIGradient::RectNormal{0.0f, 0.0f, 1.0f, 1.0f};

void UIGradient::SetColor1(Color value) {
  color1 = value;
  SetGraphicDirty();
}

void UIGradient::SetColor2(Color value) {
  color2 = value;
  SetGraphicDirty();
}

void UIGradient::SetAngle(float value) {
  angle = std::fmod(value, 360.0f);
  SetGraphicDirty();
}

void UIGradient::SetPivot(float value) {
  pivot = value;
  SetGraphicDirty();
}

void UIGradient::Set(float newAngle) {
  SetAngle(newAngle);
}

void UIGradient::Set(const Color& first, const Color& second) {
  color1 = first;
  color2 = second;
  SetGraphicDirty();
}

void UIGradient::Set(const Color& first, const Color& second, float newAngle) {
  color1 = first;
  color2 = second;
  // SetAngle marks the graphic dirty, which also covers the colours stored just before.
  SetAngle(newAngle);
}

Vector2 UIGradient::RotationDir(float degrees) {
  const float radians = degrees * engine::Mathf::kDeg2Rad;
  return {std::cos(radians), std::sin(radians)};
}

Vector2 UIGradient::CompensateAspectRatio(const Rect& rect, Vector2 dir) {
  // At 45 degrees in a 200 by 100 rectangle, (0.707, 0.707) scales to (0.354, 0.707) and
  // normalises to about (0.447, 0.894). The width must not be zero; ModifyMesh returns before this
  // for an empty rectangle.
  const Vector2 scaled{dir.x * rect.height / rect.width, dir.y};
  const float length = std::sqrt(scaled.x * scaled.x + scaled.y * scaled.y);
  if (length <= 0.00001f) return {0.0f, 0.0f};
  return {scaled.x / length, scaled.y / length};
}

UIGradient::Matrix2x3 UIGradient::LocalPositionMatrix(const Rect& rect, Vector2 dir) {
  const float w = rect.width;
  const float h = rect.height;
  const float x = rect.x / w + 0.5f;
  const float y = rect.y / h + 0.5f;
  Matrix2x3 m;
  m.m00 = dir.x / w;
  m.m01 = dir.y / h;
  m.m02 = -(dir.x * x - dir.y * y - 0.5f);
  m.m10 = dir.y / w;
  m.m11 = dir.x / h;
  // This offset puts 0.5 at the rectangle's centre. With angle 0 and a centred rectangle 100 high,
  // the row gives y / 100 + 0.5, so y from -50 to 50 maps to 0 to 1.
  m.m12 = -(dir.y * x + dir.x * y - 0.5f);
  return m;
}

void UIGradient::ModifyMesh(engine::ui::VertexHelper& vh) {
  if (!IsActiveAndEnabled()) return;
  const engine::ui::Graphic* graphic = GetGraphic();
  if (graphic == nullptr) return;
  Vector2 dir = RotationDir(angle);
  const bool text = graphic->IsText();
  Rect rect = RectNormal;
  if (!text) {
    const engine::ui::RectTransform* rectTransform = graphic->GetRectTransform();
    rect = rectTransform != nullptr ? rectTransform->GetRect() : Rect{};
    // An empty rectangle has no direction to run along: its colours stay as they are.
    if (rect.width <= 0.0f || rect.height <= 0.0f) return;
    dir = CompensateAspectRatio(rect, dir);
  }
  const Matrix2x3 matrix = LocalPositionMatrix(rect, dir);
  engine::ui::UIVertex vertex;
  for (int32_t i = 0; i < vh.CurrentVertCount(); ++i) {
    vh.PopulateUIVertex(vertex, i);
    // Text needs its vertices in groups of four, in the order of VerticePositions, since the index
    // alone picks the corner.
    const Vector2 point =
        text ? VerticePositions[static_cast<size_t>(i % 4)] : Vector2{vertex.position.x, vertex.position.y};
    // Diagonals overshoot at the corners: 45 degrees on a square reaches about 1.21 before the
    // clamp. A pivot of 0.25 at angle 0 brings full color1 down to three quarters of the height.
    const float t = engine::Mathf::Clamp01((matrix * point).y + pivot);
    const Color own = vertex.color.ToColor();
    const Color tint{color2.r + (color1.r - color2.r) * t, color2.g + (color1.g - color2.g) * t,
                     color2.b + (color1.b - color2.b) * t, color2.a + (color1.a - color2.a) * t};
    // The tint multiplies, alpha included, so a white vertex shows the gradient itself and a
    // transparent one stays transparent.
    vertex.color =
        engine::ui::Color32::FromColor({own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a});
    vh.SetUIVertex(vertex, i);
  }
}

}  // namespace Velmorant::UI::Util

/*
 * Builds a label's mesh by counting the code points, dividing the rectangle's width evenly among
 * them and adding a quad for each visible one.
 */
#include "engine/ui/Text.h"

#include <array>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. "é" is C3 A9, and A9 & C0 = 80, so the pair
// counts as one cell.
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

void Text::OnPopulateMesh(VertexHelper& vh) {
  int32_t cells = 0;
  for (char c : _text) cells += IsContinuationByte(c) ? 0 : 1;
  // Also keeps the division by `cells` from dividing by zero.
  if (cells == 0) return;
  const RectTransform* rectTransform = GetRectTransform();
  const Rect rect = rectTransform != nullptr ? rectTransform->GetRect() : Rect{};
  const float cell = rect.width / static_cast<float>(cells);
  const Color32 color = Color32::FromColor(GetColor());
  int32_t index = -1;
  for (char c : _text) {
    if (IsContinuationByte(c)) continue;
    ++index;
    // Skipped only after the index has advanced, so white space keeps its cell: "a b" across 30
    // units draws at 0..10 and 20..30.
    if (IsSpace(c)) continue;
    const float left = rect.x + cell * static_cast<float>(index);
    const float right = left + cell;
    const std::array<UIVertex, 4> quad{{
        {{left, rect.YMax(), 0.0f}, color, {0.0f, 1.0f}},
        {{right, rect.YMax(), 0.0f}, color, {1.0f, 1.0f}},
        {{right, rect.y, 0.0f}, color, {1.0f, 0.0f}},
        {{left, rect.y, 0.0f}, color, {0.0f, 0.0f}},
    }};
    vh.AddUIVertexQuad(quad);
  }
}

}  // namespace engine::ui

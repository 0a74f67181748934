/*
 * Appends quads to a mesh under construction as two triangles sharing a diagonal.
 */
#include "engine/ui/VertexHelper.h"

namespace engine::ui {

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> quad) {
  // Read before the insert, so the indices point at the new corners: with 4 vertices present, the
  // triangles are (4, 5, 6) and (6, 7, 4).
  const int32_t start = CurrentVertCount();
  _vertices.insert(_vertices.end(), quad.begin(), quad.end());
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine::ui

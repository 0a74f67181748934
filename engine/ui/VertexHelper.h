#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine::ui {

// The canvas mesh of one graphic while it is built: vertices and the triangle index list, three
// indices per triangle. A graphic fills it, then its mesh modifiers change it. Clearing keeps the
// capacity, so a builder reused every rebuild stops allocating once it has grown.
class VertexHelper {
 public:
  void Clear() {
    _vertices.clear();
    _indices.clear();
  }

  int32_t CurrentVertCount() const { return static_cast<int32_t>(_vertices.size()); }
  int32_t CurrentIndexCount() const { return static_cast<int32_t>(_indices.size()); }

  void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv0) { _vertices.push_back({position, color, uv0}); }
  void AddTriangle(int32_t a, int32_t b, int32_t c) { _indices.insert(_indices.end(), {a, b, c}); }
  // Four corners in order, drawn as the triangles (0, 1, 2) and (2, 3, 0) of the quad.
  void AddUIVertexQuad(std::span<const UIVertex, 4> quad);

  // Copies vertex `index` out, or writes it back; the index must be below CurrentVertCount().
  void PopulateUIVertex(UIVertex& vertex, int32_t index) const {
    vertex = _vertices[static_cast<size_t>(index)];
  }
  void SetUIVertex(const UIVertex& vertex, int32_t index) { _vertices[static_cast<size_t>(index)] = vertex; }

  std::span<const UIVertex> Vertices() const { return _vertices; }
  // The triangle index list itself, for modifiers that reorder triangles.
  std::vector<int32_t>& Indices() { return _indices; }
  const std::vector<int32_t>& Indices() const { return _indices; }

  // Makes room for at least this many vertices and indices.
  void Reserve(size_t vertices, size_t indices) {
    _vertices.reserve(vertices);
    _indices.reserve(indices);
  }

 private:
  std::vector<UIVertex> _vertices;
  std::vector<int32_t> _indices;
};

}  // namespace engine::ui

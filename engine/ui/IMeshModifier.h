#pragma once

namespace engine::ui {

class VertexHelper;

// A component that changes the mesh of the graphic on its object each time that graphic rebuilds.
// The canvas step calls the enabled modifiers of the object in component order.
class IMeshModifier {
 public:
  virtual void ModifyMesh(VertexHelper& vh) = 0;

 protected:
  ~IMeshModifier() = default;
};

}  // namespace engine::ui

#pragma once

namespace engine::ui {

class RectTransform;

// Immediate layout passes, for code that reads sizes and positions right after changing children.
class LayoutRebuilder {
 public:
  // Lays out every layout group on the object and on its active descendants now, deepest first, so
  // that a group sees its children already laid out.
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
};

}  // namespace engine::ui

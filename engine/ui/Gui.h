#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/Color.h"
#include "engine/ui/GridLayoutSettings.h"

namespace engine::ui {

// How an immediate-mode label is drawn.
struct GuiStyle {
  int32_t fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color color = Color::White();
};

// One label of the frame's immediate-mode pass. The rectangle is in screen pixels from the top left.
struct GuiLabel {
  Rect rect;
  std::string text;
  Color color;
  int32_t fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// The immediate-mode interface: components that take part in the GUI pass (the FrameStep::Gui hook
// slot) add labels, which the headless engine keeps as this frame's list instead of drawing them.
class Gui {
 public:
  static void Label(Rect rect, std::string text, const GuiStyle& style);
  // The labels added during the current frame; empty once the next frame has begun.
  static const std::vector<GuiLabel>& Labels();
};

}  // namespace engine::ui

#include "engine/ui/Gui.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace engine::ui {
namespace {

struct FrameLabels {
  int64_t frame = -1;
  std::vector<GuiLabel> labels;
};

// The list of the current frame: one from an earlier frame is dropped on first use.
std::vector<GuiLabel>& CurrentLabels() {
  Runtime& runtime = Runtime::Current();
  FrameLabels& labels = runtime.Statics<FrameLabels>();
  int64_t frame = runtime.GetTime().FrameCount();
  if (labels.frame != frame) {
    labels.frame = frame;
    labels.labels.clear();
  }
  return labels.labels;
}

}  // namespace

void Gui::Label(Rect rect, std::string text, const GuiStyle& style) {
  CurrentLabels().push_back({rect, std::move(text), style.color, style.fontSize, style.alignment});
}

const std::vector<GuiLabel>& Gui::Labels() {
  return CurrentLabels();
}

}  // namespace engine::ui

#pragma once

#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Ref.h"

namespace engine {
class Runtime;
}

namespace engine::ui {

class Graphic;

// The canvas step of the frame (FrameStep::Canvas, after the after-update step): the graphics marked
// dirty since the last step rebuild, in the order they were marked. A graphic marked again while the
// step runs (by a mesh modifier, say) rebuilds in the next frame's step. One per runtime.
class CanvasUpdateRegistry {
 public:
  CanvasUpdateRegistry();
  ~CanvasUpdateRegistry();
  CanvasUpdateRegistry(const CanvasUpdateRegistry&) = delete;
  CanvasUpdateRegistry& operator=(const CanvasUpdateRegistry&) = delete;

  static CanvasUpdateRegistry& Current();

  // Queues the graphic for the next canvas step; once until that step has taken it.
  void RegisterForGraphicRebuild(Graphic& graphic);

  // Runs the step now (the frame's hook calls it).
  void PerformUpdate();

 private:
  Runtime& _runtime;
  FrameHooks::Id _hook = 0;
  std::vector<Ref<Graphic>> _queue;
  std::vector<Ref<Graphic>> _running;
};

}  // namespace engine::ui

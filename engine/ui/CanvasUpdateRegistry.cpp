/*
 * Dirty graphics wait in one list until the runtime's canvas hook runs PerformUpdate, which swaps
 * that list away and walks it. A mark made during the walk therefore lands in the other list and
 * waits for the next step.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

CanvasUpdateRegistry::CanvasUpdateRegistry() : _runtime(Runtime::Current()) {
  _hook = _runtime.Hooks().Add(FrameStep::Canvas, [this] { PerformUpdate(); });
}

CanvasUpdateRegistry::~CanvasUpdateRegistry() {
  _runtime.Hooks().Remove(_hook);
}

CanvasUpdateRegistry& CanvasUpdateRegistry::Current() {
  return Runtime::Current().Statics<CanvasUpdateRegistry>();
}

void CanvasUpdateRegistry::RegisterForGraphicRebuild(Graphic& graphic) {
  if (graphic._queued) return;
  graphic._queued = true;
  _queue.emplace_back(graphic);
}

void CanvasUpdateRegistry::PerformUpdate() {
  // The two lists swap, so that steady rebuilding reuses their storage.
  std::swap(_queue, _running);
  for (const Ref<Graphic>& ref : _running) {
    Graphic* graphic = ref.Get();
    if (graphic == nullptr) continue;
    // Cleared before Rebuild, so a modifier that marks this graphic again can queue it anew
    // instead of being turned away.
    graphic->_queued = false;
    if (!graphic->IsActiveAndEnabled()) continue;  // enabling marks it again
    graphic->_materialDirty = false;
    if (graphic->_verticesDirty) graphic->Rebuild();
  }
  _running.clear();
}

}  // namespace engine::ui

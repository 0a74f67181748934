/*
 * One endless routine, begun in Start, counts the level and hands it to the bar on the same
 * object.
 */
#include "game/kit/Example/ProgressBarWithItemsPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace Kestrolane::Example {

void ProgressBarWithItemsPreview::Start() {
  _progressBar = engine::Ref<ProgressBarWithItems>(GetComponent<ProgressBarWithItems>());
  StartRoutine(Step());
}

engine::Routine ProgressBarWithItemsPreview::Step() {
  int32_t value = 0;
  while (true) {
    // The wait comes first, so level 1 appears 0.3 s after Start, not at once.
    co_await engine::WaitForSeconds(kStep);
    if (++value > kMaximum) {
      value = 0;
      continue;
    }
    if (ProgressBarWithItems* bar = _progressBar.Get()) bar->SetProgress(value);
  }
}

}  // namespace Kestrolane::Example

/*
 * Runs an endless routine that steps a Backpack's item count for display, ending once the Backpack
 * is gone.
 */
#include "game/kit/Example/BackpackPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace Kestrolane::Example {

void BackpackPreview::Start() {
  _backpack = engine::Ref<Backpack>(GetComponent<Backpack>());
  StartRoutine(Fill());
}

engine::Routine BackpackPreview::Fill() {
  while (true) {
    co_await engine::WaitForSeconds(kStep);
    Backpack* backpack = _backpack.Get();
    if (backpack == nullptr) co_return;
    const int32_t next = backpack->ItemsCount() + 1;
    // With a maximum of 3 the count runs 1, 2, 3, 0, so the full state is shown too.
    backpack->SetItemsCount(next > backpack->MaxItemsCount() ? 0 : next);
  }
}

}  // namespace Kestrolane::Example

/*
 * Remembers the target's anchored position on waking and offsets from it every frame.
 */
#include "CoreLib/Runtime/Motion/KMove.h"

#include <cmath>

#include "engine/core/Runtime.h"

namespace vn::corelib {

void KMove::Awake() {
  if (engine::ui::RectTransform* rect = target.Get()) origin = rect->AnchoredPosition();
}

void KMove::Update() {
  engine::ui::RectTransform* rect = target.Get();
  if (rect == nullptr) return;
  const float time = engine::Runtime::Current().GetTime().TimeSinceStart();
  // The absolute value keeps the swing on one side: a sine of -0.5 gives half of direction.
  rect->SetAnchoredPosition(origin + direction * std::abs(std::sin(time * speed)));
}

}  // namespace vn::corelib

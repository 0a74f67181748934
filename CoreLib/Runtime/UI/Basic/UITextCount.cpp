/*
 * Runs the count as a routine that recomputes the number from elapsed time on each frame, so a
 * slow frame skips values instead of lengthening the count.
 */
#include "CoreLib/Runtime/UI/Basic/UITextCount.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"

namespace vn::corelib {

void UITextCount::StartCount(int32_t from, int32_t to, float duration) {
  // Without this, two routines would write to the same text in turn.
  StopRoutine(_counting);
  _counting = StartRoutine(Count(from, to, duration));
}

engine::Routine UITextCount::Count(int32_t from, int32_t to, float duration) {
  const engine::Time& time = engine::Runtime::Current().GetTime();
  const float start = time.TimeSinceStart();
  while (true) {
    // A zero duration counts as finished, which avoids the division and shows `to` straight away.
    const float progress = duration == 0 ? 1.0f : (time.TimeSinceStart() - start) / duration;
    const float shown =
        static_cast<float>(from) + static_cast<float>(to - from) * std::clamp(progress, 0.0f, 1.0f);
    SetText(std::to_string(static_cast<int64_t>(shown)));
    if (progress >= 1) co_return;
    co_await engine::WaitForNextFrame();
  }
}

void UITextCount::SetText(const std::string& v) {
  if (engine::ui::Text* text = textWrapper.Get()) text->SetText(v);
}

}  // namespace vn::corelib

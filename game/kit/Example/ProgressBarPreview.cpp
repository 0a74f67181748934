/*
 * Feeds a private countdown to the bar on its own object; the countdown runs on even when no bar
 * is there.
 */
#include "game/kit/Example/ProgressBarPreview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Kestrolane::Example {

void ProgressBarPreview::Start() {
  _progressBar = engine::Ref<ProgressBar>(GetComponent<ProgressBar>());
}

void ProgressBarPreview::Update() {
  _value -= _speed * engine::Runtime::Current().GetTime().DeltaTime();
  // Exactly 0 is still drawn; a value below it jumps to full and the overshoot is dropped.
  if (_value < 0.0f) _value = kMaximum;
  if (ProgressBar* bar = _progressBar.Get()) bar->SetProgress(_value, kMaximum);
}

}  // namespace Kestrolane::Example

/*
 * Turns the contacts reported by the object's Trigger into placement events. Start subscribes to
 * both trigger events; an entry is raised at once or handed to a routine that counts the delay and
 * fills the bar, and an exit cancels that routine.
 */
#include "game/kit/Components/Placement.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Wait.h"
#include "game/kit/Components/Trigger.h"
#include "game/kit/Systems/SetupCheck.h"

namespace Kestrolane {

void Placement::Awake() {
  ShowElement();
}

void Placement::Start() {
  if (engine::Log* log = SetupCheck::Log()) {
    if (_useDelay && _delayTime == 0.0f) log->Warning("Placement: time delay is 0.");
    if (_useProgressBar && !_progressBar) log->Error("Placement: progress bar is null.");
  }
  if (Trigger* trigger = GetComponent<Trigger>()) {
    const engine::Ref<Placement> self(this);
    trigger->OnEnterTrigger += engine::Action<engine::GameObject&>(self, &Placement::OnPlayerEnter);
    trigger->OnExitTrigger += engine::Action<engine::GameObject&>(self, &Placement::OnPlayerExit);
  }
}

void Placement::OnPlayerEnter(engine::GameObject& other) {
  if (!IsShowed()) return;
  if (!_useDelay) {
    OnEnterPlacement.Raise(other);
    return;
  }
  StartRoutine(EnterAfterDelay(engine::Ref<engine::GameObject>(other)));
}

engine::Routine Placement::EnterAfterDelay(engine::Ref<engine::GameObject> other) {
  float elapsed = 0.0f;
  // Time is added before the wait, so the first pass already counts: with a delay of 1 and frames
  // of 0.25, four passes end the loop. A delay of 0 skips it.
  while (elapsed < _delayTime) {
    elapsed += engine::Runtime::Current().GetTime().DeltaTime();
    if (_useProgressBar) {
      if (ProgressBar* bar = _progressBar.Get()) bar->SetProgress(elapsed, _delayTime);
    }
    co_await engine::WaitForNextFrame();
  }
  // The reference is resolved after the waits because the body may be gone by then.
  if (engine::GameObject* entered = other.Get()) OnEnterPlacement.Raise(*entered);
}

void Placement::OnPlayerExit(engine::GameObject& other) {
  // Stopping the pending delay keeps a body that left early from being reported as entered.
  StopAllRoutines();
  if (_useProgressBar && _resetOnExit) {
    if (ProgressBar* bar = _progressBar.Get()) bar->ResetValues();
  }
  OnExitPlacement.Raise(other);
}

}  // namespace Kestrolane

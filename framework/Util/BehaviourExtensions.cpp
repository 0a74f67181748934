/*
 * Wraps a behaviour's routines and delayed calls so that follow-up callbacks, replacement and
 * cancelling each take one call. The replacing methods all stop or cancel the old work before
 * starting the new. Show and Hide set a canvas group's alpha and input flags together.
 */
#include "framework/Util/BehaviourExtensions.h"

namespace Velmorant::Util {

namespace {

// Both parameters are taken by value, so the coroutine owns them while it is suspended and the
// caller's copies may be gone by then.
engine::Routine AfterRoutine(engine::RoutineHandle routine, std::function<void()> callback) {
  co_await routine;
  if (callback) callback();
}

}  // namespace

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& src, std::function<void()> callback) {
  return Invoke(src, engine::WaitForNextFrame(), std::move(callback));
}

engine::RoutineHandle BehaviourExtensions::Invoke(engine::Behaviour& src, engine::RoutineHandle routine,
                                                  std::function<void()> callback) {
  // The handle returned is that of the wrapping routine, not of the one passed in.
  return src.StartRoutine(AfterRoutine(std::move(routine), std::move(callback)));
}

void BehaviourExtensions::ReleaseCoroutine(engine::Behaviour& src, engine::RoutineHandle& handle) {
  // Stopped first, because the handle is what identifies the routine.
  src.StopRoutine(handle);
  handle = {};
}

void BehaviourExtensions::SwapCoroutine(engine::Behaviour& src, engine::RoutineHandle& handle,
                                        std::optional<engine::Routine> routine) {
  src.StopRoutine(handle);
  // Without a new routine the handle ends up empty, the same result as ReleaseCoroutine.
  handle = routine ? src.StartRoutine(std::move(*routine)) : engine::RoutineHandle{};
}

engine::RoutineHandle BehaviourExtensions::StopAllAndStartCoroutine(engine::Behaviour& src,
                                                                    engine::Routine routine) {
  // The order matters: stopping afterwards would end the new routine as well.
  src.StopAllRoutines();
  return src.StartRoutine(std::move(routine));
}

void BehaviourExtensions::CancelAndInvoke(engine::Behaviour& src, const std::string& methodName,
                                          std::function<void()> action, float time) {
  // Cancelled before scheduling, since the new call carries the same name and would be cancelled
  // with the old ones.
  src.CancelInvoke(methodName);
  src.Invoke(methodName, time, std::move(action));
}

void BehaviourExtensions::CancelAllAndInvoke(engine::Behaviour& src, const std::string& methodName,
                                             std::function<void()> action, float time) {
  src.CancelInvoke();
  src.Invoke(methodName, time, std::move(action));
}

void BehaviourExtensions::Show(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable) {
  group.SetAlpha(1.0f);
  group.SetBlocksRaycasts(blocksRaycasts);
  group.SetInteractable(interactable);
}

// The flags are independent of the alpha: with blocksRaycasts true the invisible group still
// blocks raycasts.
void BehaviourExtensions::Hide(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable) {
  group.SetAlpha(0.0f);
  group.SetBlocksRaycasts(blocksRaycasts);
  group.SetInteractable(interactable);
}

}  // namespace Velmorant::Util

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Wait.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmorant::Util {

// Timed-routine and delayed-call conveniences on a behaviour, and showing and hiding a canvas group.
class BehaviourExtensions {
 public:
  // After one frame, calls the callback (when given).
  static engine::RoutineHandle Invoke(engine::Behaviour& src, std::function<void()> callback);
  // After the routine has finished.
  static engine::RoutineHandle Invoke(engine::Behaviour& src, engine::RoutineHandle routine,
                                      std::function<void()> callback);
  // After the wait instruction.
  template <class Wait>
  requires std::is_base_of_v<engine::BasicWait, Wait>
  static engine::RoutineHandle Invoke(engine::Behaviour& src, Wait wait, std::function<void()> callback) {
    return src.StartRoutine(AfterWait(std::move(wait), std::move(callback)));
  }

  // Stops the held routine and clears the handle.
  static void ReleaseCoroutine(engine::Behaviour& src, engine::RoutineHandle& handle);
  // Stops the held routine, then holds the new one (started when given).
  static void SwapCoroutine(engine::Behaviour& src, engine::RoutineHandle& handle,
                            std::optional<engine::Routine> routine);
  static engine::RoutineHandle StopAllAndStartCoroutine(engine::Behaviour& src, engine::Routine routine);

  // Cancels the pending delayed calls of that name (of all names), then schedules it after `time`.
  static void CancelAndInvoke(engine::Behaviour& src, const std::string& methodName,
                              std::function<void()> action, float time);
  static void CancelAllAndInvoke(engine::Behaviour& src, const std::string& methodName,
                                 std::function<void()> action, float time);

  static void Show(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable);
  static void Hide(engine::ui::CanvasGroup& group, bool blocksRaycasts, bool interactable);

 private:
  template <class Wait>
  static engine::Routine AfterWait(Wait wait, std::function<void()> callback) {
    co_await wait;
    if (callback) callback();
  }
};

}  // namespace Velmorant::Util

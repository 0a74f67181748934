#pragma once

#include <cstdint>

#include "CoreLib/Runtime/System/UpdateQueue.h"
#include "engine/core/Callback.h"

namespace vn::corelib {

// Update queues for code without a scene object: callbacks run each frame, after all per-frame
// updates, or each physics step, as the frame pump raises those events. Registration returns the
// entry's id (unique over the three queues), or -1 for an empty callback; see UpdateQueue for the
// order and the once and delay rules. The first use subscribes the queues to the frame pump.
class KUpdate {
 public:
  static int32_t OnUpdate(engine::Action<> callback, int32_t priority = 0, bool once = false,
                          int32_t delayInFrame = 0);
  static int32_t OnLateUpdate(engine::Action<> callback, int32_t priority = 0, bool once = false,
                              int32_t delayInFrame = 0);
  static int32_t OnFixedUpdate(engine::Action<> callback, int32_t priority = 0, bool once = false,
                               int32_t delayInFrame = 0);

  static void RemoveUpdate(const engine::Action<>& callback);
  static void RemoveLateUpdate(const engine::Action<>& callback);
  static void RemoveFixedUpdate(const engine::Action<>& callback);

 private:
  struct Statics;
  static Statics& State();
  static void UpdateFrame();
  static void LateUpdateFrame();
  static void FixedUpdateFrame();
};

}  // namespace vn::corelib

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Log;

// The frame steps that systems above the core (physics, input, tweens, navigation, camera brain)
// plug into. The runtime calls each slot at its fixed place in the frame; hooks of one slot run in
// registration order.
enum class FrameStep {
  PhysicsSimulation,  // inside every physics step, after the components' physics-step hooks
  Input,
  Tweens,
  Navigation,
  CameraBrain,
  Canvas,  // after the after-update step: interface graphics rebuild what changed
  Gui,     // after the canvas step: immediate-mode interface labels of this frame
  Count,
};

class FrameHooks {
 public:
  using Id = uint64_t;

  Id Add(FrameStep step, std::function<void()> hook);
  // Safe from inside a hook, the running one included; a removed hook that has not run yet in this
  // pass does not run.
  void Remove(Id id);

  // Runs the slot's hooks. An exception out of a hook is logged and the next hook runs.
  void Run(FrameStep step, Log& log);

 private:
  // Shared, so that a hook that adds or removes hooks, itself included, finishes on a live callable.
  struct Entry {
    Id id;
    std::shared_ptr<const std::function<void()>> hook;
  };

  std::array<std::vector<Entry>, static_cast<size_t>(FrameStep::Count)> _slots;
  Id _lastId = 0;
  int32_t _running = 0;
  bool _removedWhileRunning = false;
};

}  // namespace engine

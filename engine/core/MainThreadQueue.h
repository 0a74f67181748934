#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/services/ErrorReporter.h"

namespace engine {

// Work handed to the main thread from any other thread. The runtime drains it once per frame, right
// after the clocks advance and before anything else in the frame runs, so a completion posted by a
// worker is seen by game code at the start of the next frame, with that frame's time and count, and
// never concurrently with it.
class MainThreadQueue {
 public:
  // Thread-safe. The action runs on the main thread at the next Drain().
  void Post(std::function<void()> action);

  // Main thread only. Runs every action posted before the call, in posting order. An action posted
  // while draining waits for the next Drain(). An exception out of an action goes to `report` with
  // its text, and the actions after it still run. Returns how many actions ran.
  size_t Drain(const ErrorReporter& report = {});

  size_t PendingCount() const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _pending;
};

}  // namespace engine

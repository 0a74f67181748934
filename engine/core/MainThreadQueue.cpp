/*
 * Collects actions under a mutex and runs them, a batch at a time, on the thread that drains.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <utility>

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(_mutex);
  _pending.push_back(std::move(action));
}

size_t MainThreadQueue::Drain(const ErrorReporter& report) {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    // Taking the whole batch lets the actions run unlocked; one that calls Post would otherwise
    // lock a mutex its own thread holds.
    batch.swap(_pending);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      if (report) report(error.what());
    } catch (...) {
      if (report) report("unknown exception");
    }
  }
  return batch.size();
}

size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(_mutex);
  return _pending.size();
}

}  // namespace engine

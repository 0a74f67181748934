#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"

namespace vn::corelib {

// Callbacks run once per Dispatch() in priority order (lower first, ties in registration order),
// each optionally only once and optionally after skipping a number of runs. A callback is
// registered at most once; removal empties its slot and the slot is compacted away after the run.
// Callbacks may register and remove entries of the running queue: one registered during a run is
// reached in that run and takes its priority place at the next run. Main thread only.
class UpdateQueue {
 public:
  // Entry ids come from `counter`, which queues may share; it must outlive the queue.
  explicit UpdateQueue(int32_t& counter) : _counter(counter) {}

  // The entry's id; the existing id when the callback is already
  // registered (its settings stay). -1 with the warning "callback should not be null!" for an empty
  // callback.
  int32_t Add(engine::Action<> callback, int32_t priority, bool once, int32_t delayInFrame);
  // Whether a registered callback was removed. An empty callback: the warning as above, false.
  bool Remove(const engine::Action<>& callback);
  // Removal by entry id: false for an unknown id or an entry already removed.
  bool Remove(int32_t updateId);

  // One run. A run started inside a run of this queue logs "Dispatching!" and runs nothing. A
  // callback that throws is logged as a warning with the exception's text and removed.
  void Dispatch();

 private:
  struct UpdateInfo {
    int32_t id;
    int32_t delayInFrame;
    bool once;
    int32_t priority;
    engine::Action<> callback;  // empty once removed
  };

  static bool QueueSorter(const std::unique_ptr<UpdateInfo>& a, const std::unique_ptr<UpdateInfo>& b);
  // Runs the entry; whether it stays.
  static bool ExecuteCallback(const UpdateInfo& info);
  void Forget(UpdateInfo& info);

  int32_t& _counter;
  bool _dirty = false;
  std::vector<std::unique_ptr<UpdateInfo>> _queue;  // null slots only between a removal and the compaction
  std::unordered_map<engine::Action<>, UpdateInfo*> _map;
  bool _dispatching = false;
};

}  // namespace vn::corelib
